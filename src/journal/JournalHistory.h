#pragma once

#include "datafiles/HistoryRing.h"
#include "journal/JournalReading.h"

#include <vector>

namespace vellorin {

class Journal;

// The history files (the last eleven results) and the journal side by side. The files are
// written only when the program ends, so after a kill they lack the session's results; the
// journal has them.

// Whether the history files' results have been brought into this journal.
bool historyBroughtIn(const Journal& journal);

// Keeps the readings (the history's results, oldest first) and marks the journal as having
// them, in one transaction: a failure or a kill brings in none and marks nothing.
void bringInHistory(Journal& journal, const std::vector<JournalReading>& oldestFirst);

// The history was cleared: the results the journal holds now are no longer the history's.
void markHistoryCleared(Journal& journal);

// The results of the newest `count` readings recorded since the history was last cleared,
// newest first.
std::vector<ResultEntry> newestHistoryResults(const Journal& journal, int count = historySlotCount);

// Brings the ring up to date from the journal's newest results (newest first): those newer
// than the newest the ring holds become its newest, in their order. False when the ring
// already held the journal's newest, and stays as it was.
bool bringHistoryUpToDate(HistoryRing& ring, const std::vector<ResultEntry>& newestFirst);

} // namespace vellorin
