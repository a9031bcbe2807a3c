#pragma once

#include <QString>

namespace vellorin {

struct Casting;

// The outline of a casting's description that the user fills in: its name and card counts,
// a block for each position in use with its placement and how it is read, followed by a
// heading under which the meaning is written, and the casting's operations under "最初"
// by name. Every line ends with CR+LF.
QString descriptionTemplate(const Casting& casting, const QString& castingName);

} // namespace vellorin
