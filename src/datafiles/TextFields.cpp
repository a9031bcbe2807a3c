/*
 * Turns entered text into what a field keeps, cuts text to a length without splitting a surrogate
 * pair, and words the notice shown when a text was cut.
 */
#include "datafiles/TextFields.h"

namespace vellorin {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString cleanedText(const QString& text, TextField field) {
    const QString lineBreak = field.keepsLineBreaks ? QStringLiteral("\n") : QStringLiteral(" ");
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // For example "a\r\nb" in a one-line field becomes "a b": the CR skips the LF after it, so
        // the pair yields one blank.
        if (isLineBreak(c)) {
            // CR+LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            cleaned += lineBreak;
        } else if (c == u'\t') {
            cleaned += u' ';
        } else if (c.category() != QChar::Other_Control) {
            cleaned += c;
        }
    }
    return cleaned;
}

QString cutToLength(const QString& text, int length) {
    if (text.size() <= length)
        return text;
    const bool partsAPair = length > 0 && text[length - 1].isHighSurrogate();
    return text.left(partsAPair ? length - 1 : length);
}

QString cutTextMessage(TextField field) {
    return QStringLiteral("この欄には %1 文字までしか入りません。超えた分を切り捨てました。")
        .arg(field.length);
}

} // namespace vellorin
