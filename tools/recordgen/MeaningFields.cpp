/*
 * Picks, by the number n of RUNE/RUNE<n>.DAT, the single-run field table through which a source
 * fills that file's meaning table.
 */
#include "recordgen/MeaningFields.h"

namespace vellorin::recordgen {

FieldTable<MeaningTables> meaningFieldTable(int fileNumber) {
    using M = MeaningTables;
    switch (fileNumber) {
    case 2:
        return {fieldArray(1, runeCardCount, "runeUprightMeanings", &M::runeUprightMeanings, 1)};
    case 3:
        return {fieldArray(1, runeCardCount, "runeReversedMeanings", &M::runeReversedMeanings, 1)};
    case 4:
        return {fieldArray(1, runeCardCount, "runeCommonMeanings", &M::runeCommonMeanings, 1)};
    // Every number other than 2, 3 or 4 lands here, so file 1 and any unknown number both get
    // runeNames.
    default:
        return {fieldArray(1, runeCardCount, "runeNames", &M::runeNames, 1)};
    }
}

} // namespace vellorin::recordgen
