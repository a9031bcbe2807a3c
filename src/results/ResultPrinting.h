#pragma once

#include <QStringList>

namespace vellorin {

// The lines a result text prints as: each CR ends a line, line feeds are dropped, and
// what follows the last CR is not printed (every result text ends with CR+LF).
QStringList printedLines(const QString& text);

} // namespace vellorin
