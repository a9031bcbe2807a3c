#pragma once

#include "datafiles/HistoryRing.h"
#include "journal/JournalReading.h"

#include <vector>

namespace vellorin {

struct MeaningTables;

// A result as the journal keeps it: the result itself, and each card it shows with the name
// and the meaning the result text gives it. When, which slot, the deck and the reader's own
// words are the caller's to add.
JournalReading readingForJournal(const ResultEntry& result, const MeaningTables& meanings);

// The results of the history ring, oldest first, as the journal keeps them.
std::vector<JournalReading> historyForJournal(const HistoryRing& ring,
                                              const MeaningTables& meanings);

} // namespace vellorin
