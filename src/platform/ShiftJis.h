#pragma once

#include <QByteArray>
#include <QString>

namespace vellorin {

// Conversion between Unicode and Shift_JIS (code page 932), the encoding of every data file.
// Bytes that are not valid Shift_JIS become U+FFFD; characters that code page 932
// cannot hold are written as "?".
QString decodeShiftJis(const QByteArray& bytes);
QByteArray encodeShiftJis(const QString& text);

} // namespace vellorin
