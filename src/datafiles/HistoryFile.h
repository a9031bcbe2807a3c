#pragma once

#include "datafiles/HistoryRing.h"

namespace vellorin {

QString historyFilePath(int fileNumber);

// Reads DATA/LOG<n>.DAT into slot n; false when missing, empty or refused.
bool loadHistoryFile(int fileNumber, HistoryRing& history);

// Writes slot s as DATA/LOG<n>.DAT.
bool saveHistoryFile(int fileNumber, int slot, const HistoryRing& history);

// Writes the whole ring newest first, then from oldest to second newest: file i holds
// slot (historyNewest + i) mod 11. Every file is attempted even when one fails.
bool saveHistory(const HistoryRing& history);

} // namespace vellorin
