/*
 * Answers whether a casting's operation list holds an operation, and what keeps its deck from
 * filling its positions.
 */
#include "datafiles/Casting.h"

#include <algorithm>

namespace vellorin {

bool Casting::uses(Operation operation) const {
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

CastingFault castingFault(const Casting& casting) {
    // Checked before the count, so an empty deck is NoCards even when there are no positions.
    if (casting.cardSet.empty())
        return CastingFault::NoCards;
    if (static_cast<int>(casting.cardSet.size()) < casting.positionCount)
        return CastingFault::FewerCardsThanPositions;
    return CastingFault::None;
}

} // namespace vellorin
