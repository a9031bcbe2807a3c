#pragma once

#include <QString>

namespace vellorin::testing {

// Copies every file below `from` to the same place below `to`, making the folders on the way;
// a file already there is kept. False when a file could not be copied.
bool copyFolder(const QString& from, const QString& to);

} // namespace vellorin::testing
