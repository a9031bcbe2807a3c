#pragma once

#include "engine/DeckArithmetic.h"

#include <QString>

#include <array>
#include <optional>

namespace vellorin {

// A pile of the pile operations: deck places first..last of the deck as it lay when the
// piles were formed, and whether the user turned it end for end.
struct Pile {
    int first = 0;
    int last = 0;
    bool turned = false;
    bool operator==(const Pile&) const = default;
};

// The pile slots on the table, 0 (upper), 1 (middle) and 2 (lower); a slot may hold none.
using PileSlots = std::array<std::optional<Pile>, 3>;

// The deck stacked again from the slots in order, upper first, each turned pile with every
// card's orientation changed and its order kept.
DeckCards restackedDeck(const DeckCards& cards, const PileSlots& piles);

// Two slots exchange their piles, with their turns.
void swapPiles(PileSlots& piles, int a, int b);

// What the table shows of a pile: "1 ～ 40" and the end marks "　天　　　地　", or
// "　地　　　天　" once turned.
QString rangeCaption(const Pile& pile);
QString endMarksCaption(bool turned);

} // namespace vellorin
