#pragma once

#include <QString>

namespace vellorin {

struct Casting;
struct HistoryRing;
struct Reading;

// A reading frozen into one text of bracketed fields: the date, the casting's name, the
// cards used, every position with its label, card and how it lies, the meaning card, the
// significator and the key card. With n positions it holds 6n + 23 fields, and one CR+LF
// between the meaning card and the rest.
QString historyRecordOf(const Casting& casting, const Reading& reading, const QString& castingName,
                        const QString& dateText);

// The record becomes the newest of the ring, in place of the oldest.
void addToHistory(HistoryRing& ring, const QString& record);

// The slot shown by history button `back` (0 the newest, 1..10 the results before it).
int historySlot(const HistoryRing& ring, int back);

} // namespace vellorin
