#pragma once

#include <span>

namespace vellorin::picturegen {

// One straight cut of a stave, in a box of 0..1 by 0..1 with y growing downwards.
struct StaveSegment {
    double x1, y1, x2, y2;
};

// The cuts of the Elder Futhark stave of rune card 1..25 (25, the blank rune, has none).
std::span<const StaveSegment> runeStave(int cardNumber);

} // namespace vellorin::picturegen
