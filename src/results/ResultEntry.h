#pragma once

#include "results/ResultCounts.h"

#include <QString>

#include <array>
#include <optional>

namespace vellorin {

// A card of a result as it lay: its number, whether it lay reversed, the position's
// orientation rule (0 as drawn, 1 always upright, 2 always reversed) and its placement
// (0 vertical, 1 horizontal).
struct ResultCard {
    int card = 0;
    bool reversed = false;
    int orientationRule = 0;
    int horizontal = 0;
};

// A history record read back: what the result list, its text and the result page show.
struct ResultEntry {
    QString dateText;
    QString castingName;
    int cardsUsed = 0;
    int positionCount = 0;
    bool hasMeaningCard = false;
    bool hasSignificator = false;
    bool hasKeyCard = false;
    bool showCommonMeaning = false; // the casting showed the common meaning, not the orientation's
    int deckKind = 0;               // 0 tarot, 1 rune
    OrientationCounts recordedCounts;
    std::array<QString, 79> labels;   // positions 1..78
    std::array<bool, 79> disabled{};  // positions 1..78
    std::array<ResultCard, 82> cards; // positions 1..78, then 79..81 the special cards
};

// The result a record holds; none for an empty slot. Missing fields read as 0 and "".
std::optional<ResultEntry> loadResult(const QString& record);

// Over the positions that are not disabled.
OrientationCounts countOrientations(const ResultEntry& entry);

} // namespace vellorin
