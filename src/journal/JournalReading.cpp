/*
 * Decides which table slots of a result show or keep a card, and how a card's orientation is
 * counted.
 */
#include "journal/JournalReading.h"

#include <algorithm>

namespace vellorin {

bool showsSlot(const ResultEntry& result, int slot) {
    switch (slot) {
    case meaningCardSlot:
        return result.hasMeaningCard;
    case significatorSlot:
        return result.hasSignificator;
    case keyCardSlot:
        return result.hasKeyCard;
    default:
        // Any other slot is a position: shown only within 1..positionCount and when not disabled.
        return slot >= 1 && slot <= result.positionCount && !result.disabled[slot];
    }
}

std::vector<int> keptSlots(const ResultEntry& result) {
    std::vector<int> kept;
    // Positions past castingPositionCount are left out even when positionCount is larger.
    for (int position = 1; position <= std::min(result.positionCount, castingPositionCount);
         ++position)
        kept.push_back(position);
    kept.insert(kept.end(), {meaningCardSlot, significatorSlot, keyCardSlot});
    return kept;
}

bool isReadReversed(const ResultCard& card) {
    OrientationCounts counts;
    // Counting the one card through OrientationCounts applies the same rule as the result's
    // counts.
    counts.add(card.orientationRule, card.reversed);
    return counts.reversed == 1;
}

} // namespace vellorin
