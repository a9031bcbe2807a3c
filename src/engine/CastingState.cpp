/*
 * Turns a casting definition's raw deck kind and counts into values the engine can use, mapping
 * unknown kinds to none or to tarot backs and holding counts within the table's limits.
 */
#include "engine/CastingState.h"

#include <algorithm>

namespace vellorin {

std::optional<DeckKind> deckKindOf(const CastingDefinition& casting) {
    switch (casting.castingDeckKind) {
    case 0:
        return DeckKind::Tarot;
    case 1:
        return DeckKind::Rune;
    default:
        return std::nullopt;
    }
}

DeckKind backKindOf(const CastingDefinition& casting) {
    return casting.castingDeckKind == 1 ? DeckKind::Rune : DeckKind::Tarot;
}

int deckCountOf(const CastingDefinition& casting) {
    // A negative count gives 0 and one above 78 gives 78.
    return std::clamp<int>(casting.deckCount, 0, maxDeckPlaces);
}

int positionCountOf(const CastingDefinition& casting) {
    return std::clamp<int>(casting.castingCardCount, 0, castingPositionCount);
}

} // namespace vellorin
