#pragma once

#include <QString>
#include <QStringList>

namespace vellorin {

// Card numbers travel in texts as two-digit groups ("01".."78").
QString twoDigits(int number);

// The value of a two-digit group; a group that is not a number counts as 0.
int groupValue(const QString& group);

// The groups of a text of back-to-back two-digit card numbers.
QStringList cardGroups(const QString& text);

// The text with every group whose value equals `card` left out; `removedAt` receives the
// 1-based index of the last group removed (0 when none was).
QString withoutCard(const QString& text, int card, int* removedAt = nullptr,
                    int* removedCount = nullptr);

} // namespace vellorin
