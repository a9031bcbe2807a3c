#pragma once

#include "platform/Twips.h"

#include <QRect>

namespace vellorin {

// Where the casting list's controls lie, laid out in twips as the window was designed and
// placed on whole pixels.

// The window's outer size, frame and caption included.
constexpr QSize castingListOuterSize(11595 / twipsPerPixel, 4935 / twipsPerPixel);

// Both bars are as high as the table window's, whose tiles they show.
constexpr int castingListBarHeight = 27;

// Page button i (0..4) on the top bar.
constexpr QRect pageButtonPlace(int i) {
    return twipsToPixelRect(390 + 2250 * i, 90, 1815, 225);
}

// Name button i (1..50): ten rows of five.
constexpr QRect nameButtonPlace(int i) {
    const int row = (i - 1) / 5;
    const int column = (i - 1) % 5;
    return twipsToPixelRect(390 + 2250 * column, 660 + 330 * row, 1815, 225);
}

// The slot number beside name button i (1..50).
constexpr QRect slotNumberPlace(int i) {
    const int row = (i - 1) / 5;
    const int column = (i - 1) % 5;
    return twipsToPixelRect(2250 * column, 660 + 330 * row, 405, 225);
}

// The close button on the bottom bar.
constexpr QRect closeButtonPlace = twipsToPixelRect(4890, 90, 1815, 225);

} // namespace vellorin
