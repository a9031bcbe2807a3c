/*
 * Splits a result text into lines for printing; a text with no CR at all, such as one already
 * turned into line feeds, yields no lines.
 */
#include "results/ResultPrinting.h"

namespace vellorin {

QStringList printedLines(const QString& text) {
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (c == u'\r') {
            lines << line;
            line.clear();
        } else if (c != u'\n') {
            line += c;
        }
    }
    return lines;
}

} // namespace vellorin
