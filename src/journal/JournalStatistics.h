#pragma once

#include "datafiles/MeaningTables.h"
#include "journal/JournalFilter.h"

#include <array>
#include <vector>

namespace vellorin {

class Journal;

// How often a rune came up at the positions of rune readings, read upright and reversed,
// and how often chance would have brought it.
//
// The model of chance: each position's rune is drawn from the casting's card set (all 25
// runes when the set is not known), every rune of the set equally likely; a position read
// as drawn shows it reversed half the time (the shuffle deals each orientation alike), one
// that always reads upright or always reversed shows it so. The special cards are left out:
// the significator is chosen, not drawn.
struct RuneCount {
    int upright = 0;
    int reversed = 0;
    double chanceUpright = 0;
    double chanceReversed = 0;
};

struct RuneStatistics {
    int readings = 0;                                 // rune readings counted
    int runesDrawn = 0;                               // positions counted over them
    std::array<RuneCount, runeCardCount + 1> runes{}; // by rune number 1..25
};

RuneStatistics runeStatistics(const Journal& journal, const JournalFilter& filter);

// A casting and how many readings it was cast in.
struct CastingUse {
    QString castingName;
    int readings = 0;
    bool operator==(const CastingUse&) const = default;
};

// The castings of the filter's readings, most used first (by name on a tie), at most
// `limit` of them.
std::vector<CastingUse> castingsUsedMost(const Journal& journal, const JournalFilter& filter,
                                         int limit);

} // namespace vellorin
