#pragma once

#include <QByteArray>
#include <QString>

namespace vellorin {

// Conversion between Unicode and Shift_JIS (code page 932), the encoding of every data file.
// Bytes that are not valid Shift_JIS become U+FFFD; characters that code page 932
// cannot hold are written as "?".
QString decodeShiftJis(const QByteArray& bytes);
QByteArray encodeShiftJis(const QString& text);

// The decoded text, and whether the bytes were Shift_JIS text as the program writes it:
// decoded without a substitution, and not UTF-8 holding Japanese or other characters of
// three bytes (which Shift_JIS text practically never is as a whole, while UTF-8 often
// decodes as Shift_JIS nonsense).
struct DecodedText {
    QString text;
    bool wasShiftJis = true;
};
DecodedText decodeShiftJisChecked(const QByteArray& bytes);

} // namespace vellorin
