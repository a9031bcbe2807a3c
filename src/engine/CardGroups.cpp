/*
 * Splits texts of back-to-back two-digit card numbers into groups, reads each group's value and
 * rebuilds a text without one card's groups.
 */
#include "engine/CardGroups.h"

#include "datafiles/RecordNumbers.h"

namespace vellorin {

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

int groupValue(const QString& group) {
    std::int32_t value = 0;
    readNumber(group, value);
    return value;
}

QStringList cardGroups(const QString& text) {
    QStringList groups;
    // A single character left at the end of an odd-length text forms no group and is dropped.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        groups.append(text.mid(i, 2));
    return groups;
}

QString withoutCard(const QString& text, int card, int* removedAt, int* removedCount) {
    QString kept;
    int lastIndex = 0;
    int count = 0;
    const QStringList groups = cardGroups(text);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groupValue(groups[i]) == card) {
            // Only the last match's index is kept: for "050305" and card 5 the result is "03",
            // removedAt 3, removedCount 2.
            lastIndex = static_cast<int>(i) + 1;
            ++count;
        } else
            kept += groups[i];
    }
    if (removedAt)
        *removedAt = lastIndex;
    if (removedCount)
        *removedCount = count;
    return kept;
}

} // namespace vellorin
