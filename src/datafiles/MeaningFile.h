#pragma once

#include "datafiles/MeaningTables.h"

namespace vellorin {

QString meaningFilePath(int fileNumber);

// Reads RUNE/RUNE<n>.DAT into table n; a missing file leaves the table as it was.
void loadMeanings(int fileNumber, MeaningTables& meanings);

// Writes table n with a separator line before each card's entry and an empty line at the
// end.
bool saveMeanings(int fileNumber, MeaningTables& meanings);

// Stores the entry of one card (1..25) in file n and reads the file back into table n. The
// file is read afresh first, so that the other cards keep what the file holds. A file that
// is there but cannot be taken as it is (another version, unreadable, too large) is not
// written, since writing the table would lose what it holds: the user is told, and false
// returned. So is a failed write, after which the table holds the file as it stayed.
bool saveMeaningEntry(int fileNumber, int card, const QString& entry, MeaningTables& meanings);

} // namespace vellorin
