#pragma once

#include "datafiles/CastingDefinition.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vellorin {

constexpr int maxDeckPlaces = 78;

// The deck being cast. The cards themselves (deckString, deckCount) are the casting's card
// set and live in the casting; this is their order and orientation on the table.
struct DeckState {
    QString initialDeckString;                               // the card set as the casting began
    std::array<std::int16_t, maxDeckPlaces + 1> deckOrder{}; // card at deck place 1..78
    std::array<bool, maxDeckPlaces + 1> deckReversed{};      // the card at the place lies reversed
};

// What lies at the table positions: 1..78 the casting's, 79 the meaning card,
// 80 the significator, 81 the key card.
struct TableSlots {
    PositionArray<std::int16_t> positionCard{};
    PositionArray<bool> positionReversed{};
    std::array<bool, maxDeckPlaces + 1> positionOpen{};
    std::array<std::int16_t, maxDeckPlaces + 1> drawnDeckPlace{};
};

// Every deck place and every casting position back to the cards 1..78 in their order,
// all upright.
void putInPlaceOrder(DeckState& deck, TableSlots& positions);

} // namespace vellorin
