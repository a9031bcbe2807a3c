#include "engine/CastingState.h"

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

} // namespace vellorin
