/*
 * Counts upright and reversed cards over positions 1 to positionCount, skipping disabled ones and
 * leaving the special cards 79..81 out.
 */
#include "datafiles/ResultEntry.h"

namespace vellorin {

OrientationCounts countOrientations(const ResultEntry& entry) {
    OrientationCounts counts;
    for (int position = 1; position <= entry.positionCount; ++position)
        if (!entry.disabled[position])
            counts.add(entry.cards[position].orientationRule, entry.cards[position].reversed);
    return counts;
}

} // namespace vellorin
