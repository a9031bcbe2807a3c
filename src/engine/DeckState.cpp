/*
 * Resets deck places 1..78 and table positions 1..78 to card i at place i, all upright; index 0 is
 * left as it was.
 */
#include "engine/DeckState.h"

namespace vellorin {

void putInPlaceOrder(DeckState& deck, TableSlots& positions) {
    for (int i = 1; i <= maxDeckPlaces; ++i) {
        deck.deckOrder[i] = static_cast<std::int16_t>(i);
        deck.deckReversed[i] = false;
        positions.positionCard[i] = static_cast<std::int16_t>(i);
        positions.positionReversed[i] = false;
    }
}

} // namespace vellorin
