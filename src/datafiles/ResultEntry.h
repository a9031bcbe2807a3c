#pragma once

#include <QString>

#include <array>

namespace vellorin {

// How many counted cards lie upright and how many reversed. A position's orientation rule
// decides first (1 always upright, 2 always reversed); as drawn (0) the card's own
// orientation counts.
struct OrientationCounts {
    int upright = 0;
    int reversed = 0;

    void add(int orientationRule, bool drawnReversed) {
        const bool isReversed = orientationRule == 2 || (orientationRule != 1 && drawnReversed);
        ++(isReversed ? reversed : upright);
    }
    bool operator==(const OrientationCounts&) const = default;
};

// A card of a result as it lay: its number, whether it lay reversed, the position's
// orientation rule (0 as drawn, 1 always upright, 2 always reversed) and its placement
// (0 vertical, 1 horizontal).
struct ResultCard {
    int card = 0;
    bool reversed = false;
    int orientationRule = 0;
    int horizontal = 0;
    bool operator==(const ResultCard&) const = default;
};

// One result as the history keeps it: what the result list, its text and the result page
// show. Numbers are kept as the record holds them, which need not be a rule or a deck kind
// the program knows.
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
    OrientationCounts recordedCounts; // as counted when recorded; the builders count again
    std::array<QString, 79> labels;   // positions 1..78
    std::array<bool, 79> disabled{};  // positions 1..78
    std::array<ResultCard, 82> cards; // positions 1..78, then 79..81 the special cards
    bool operator==(const ResultEntry&) const = default;
};

// Over the positions that are not disabled.
OrientationCounts countOrientations(const ResultEntry& entry);

} // namespace vellorin
