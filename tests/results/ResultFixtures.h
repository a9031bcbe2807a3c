#pragma once

#include "datafiles/MeaningTables.h"
#include "engine/Reading.h"

#include <QString>

namespace vellorin::testing {

// A reading of スリールーン: three rune positions, 過去 (rune 5 upright), 現在 (rune 12
// reversed, lying across) and 未来 (rune 25 upright at a position that always reads
// reversed), with the meaning card (rune 3), the significator (rune 7) and the key card
// (rune 9) all in the result; 22 runes left in the card set.
CastingState threeRuneReading();

// Rune n is named "名n" and means "正n", "逆n" and "共n".
MeaningTables numberedMeanings();

inline const QString readingDate = QStringLiteral("13,Dec,2026 / Sunday 09:05 AM");

} // namespace vellorin::testing
