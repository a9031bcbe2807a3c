#pragma once

#include "datafiles/HistoryRing.h"

namespace vellorin {

QString historyFilePath(int fileNumber);

// Reads DATA/LOG<n>.DAT into slot n; false when missing, empty or refused. A file of
// another version, or one cut short inside its record, is refused with the version
// message and kept as a backup before it is written again.
bool loadHistoryFile(int fileNumber, HistoryRing& history);

// Reads the eleven files into the ring, file n into slot n, the newest in slot 0.
void loadHistory(HistoryRing& history);

// Writes the ring: file i holds slot (historyNewest + i) mod 11, so file 0 the newest,
// file 1 the oldest. Only files whose content changes are written, and all of them as one
// (see FilesTogether): a stop at any moment loses no record. Failures are reported, naming
// each file; then no file was changed.
bool saveHistory(const HistoryRing& history);

// At start, whether or not the history is kept: a save the last run was stopped in the
// middle of is finished.
void finishInterruptedHistorySave();

} // namespace vellorin
