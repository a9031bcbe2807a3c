/*
 * Pure rearrangements of a deck's card sequence built from 1-based piles, and the interval walk's
 * order of places; each returns a new sequence and leaves its input unchanged.
 */
#include "engine/DeckArithmetic.h"

#include <algorithm>

namespace vellorin {

DeckCards cutAndSwap(const DeckCards& cards, int cutPlace) {
    const int count = static_cast<int>(cards.size());
    // Four cards cut at 3 give 3,4,1,2; a cut at 1 leaves the order unchanged, since the second
    // pile is empty.
    return stacked({pileOf(cards, cutPlace, count), pileOf(cards, 1, cutPlace - 1)});
}

DeckCards cutAndReverse(const DeckCards& cards, int cutPlace) {
    const int count = static_cast<int>(cards.size());
    // Four cards cut at 3 give 2,1,4,3.
    return stacked({reversedOrder(pileOf(cards, 1, cutPlace - 1)),
                    reversedOrder(pileOf(cards, cutPlace, count))});
}

DeckCards reversedOrder(const DeckCards& cards) {
    return DeckCards(cards.rbegin(), cards.rend());
}

DeckCards pileOf(const DeckCards& cards, int first, int last) {
    // Out-of-range bounds are clamped to the deck; an empty range gives an empty pile.
    const int from = std::max(first, 1);
    const int to = std::min(last, static_cast<int>(cards.size()));
    if (from > to)
        return {};
    return DeckCards(cards.begin() + (from - 1), cards.begin() + to);
}

DeckCards turnedEndForEnd(const DeckCards& pile) {
    DeckCards turned = pile;
    for (DeckCard& card : turned)
        card.reversed = !card.reversed;
    return turned;
}

DeckCards stacked(const std::vector<DeckCards>& piles) {
    DeckCards cards;
    for (const DeckCards& pile : piles)
        cards.insert(cards.end(), pile.begin(), pile.end());
    return cards;
}

std::vector<int> intervalWalk(int count, int step) {
    std::vector<int> places;
    if (count <= 0 || step < 1)
        return places;
    std::vector<bool> taken(count + 1, false);
    int place = step;
    while (static_cast<int>(places.size()) < count) {
        while (place > count)
            place -= count;
        // A taken place passes right, wrapping from the last to 1. For example, count 4 and step 2
        // take 2, then 4; 6 wraps to 2, which is taken, so 3 is next; 5 then wraps to 1, giving
        // 2,4,3,1.
        if (taken[place])
            place = place == count ? 1 : place + 1;
        if (!taken[place]) {
            places.push_back(place);
            taken[place] = true;
            place += step;
        }
    }
    return places;
}

} // namespace vellorin
