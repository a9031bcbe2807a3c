#pragma once

#include "datafiles/MeaningTables.h"

namespace vellorin {

QString meaningFilePath(int fileNumber);

// Reads RUNE/RUNE<n>.DAT into table n; a missing file leaves the table as it was.
void loadMeanings(int fileNumber, MeaningTables& meanings);

// Writes table n with a separator line before each card's entry and an empty line at the
// end.
bool saveMeanings(int fileNumber, MeaningTables& meanings);

} // namespace vellorin
