#pragma once

#include "datafiles/Casting.h"
#include "datafiles/MeaningTables.h"
#include "engine/Reading.h"

#include <QString>

namespace vellorin::testing {

// A casting and one reading of it.
struct CastingReading {
    Casting casting;
    Reading reading;
};

// A reading of スリールーン: three rune positions, 過去 (rune 5 upright), 現在 (rune 12
// reversed, lying across) and 未来 (rune 25 upright at a position that always reads
// reversed), with the meaning card (rune 3), the significator (rune 7) and the key card
// (rune 9) all in the result; 22 of the casting's 24 runes left in the deck.
CastingReading threeRuneReading();

// The reading without any special card: none taken, none counted.
void leaveOutSpecialCards(Reading& reading);

// Rune n is named "名n" and means "正n", "逆n" and "共n".
MeaningTables numberedMeanings();

inline const QString readingDate = QStringLiteral("13,Dec,2026 / Sunday 09:05 AM");

} // namespace vellorin::testing
