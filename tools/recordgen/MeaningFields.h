#pragma once

#include "datafiles/FieldTable.h"
#include "datafiles/MeaningTables.h"

namespace vellorin::recordgen {

// The one table of RUNE/RUNE<n>.DAT as a source names it: runeNames[1..25] for file 1,
// runeUprightMeanings for 2, runeReversedMeanings for 3 and runeCommonMeanings for 4.
FieldTable<MeaningTables> meaningFieldTable(int fileNumber);

} // namespace vellorin::recordgen
