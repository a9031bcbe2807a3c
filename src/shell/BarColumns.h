#pragma once

#include "table/ZoomMapping.h"

#include <QRect>
#include <QSize>

namespace vellorin {

// The five button columns of the bars, spread over the screen width: column k (1..5)
// starts at k * f - m, with f a sixth of the width and m half of f, both rounded with
// halves to even.
struct BarColumns {
    int f = 0;
    int m = 0;
    int left(int column) const { return column * f - m; }
};

BarColumns barColumns(int screenWidthPx);

// A bar button as designed, before the table's zoom grows it.
constexpr QSize barButtonSize(121, 15);
// The bars' five columns lie a sixth of the width apart; below this width their buttons
// would touch.
constexpr int leastGapBetweenBarButtons = 6;
constexpr int leastWidthForBarButtons = 6 * (barButtonSize.width() + leastGapBetweenBarButtons);

// The bars along the edges of a window `windowWidth` wide: both take the window's width and
// grow with the table as far as their five columns leave room.
struct BarGeometry {
    int width = 0;
    ZoomMapping zoom;

    int height() const;
    // Where the bars' buttons stand from their top edge.
    int buttonTop() const;
    // The place of a button in column 1..5; grown with the table, a button stays narrower
    // than its column.
    QRect buttonPlace(int column) const;
};

BarGeometry barGeometry(int windowWidth, double tableZoom);

} // namespace vellorin
