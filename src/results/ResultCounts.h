#pragma once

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
};

} // namespace vellorin
