/*
 * Lays out the bars: barColumns splits a width into five button columns, barGeometry picks the
 * zoom the bars grow by, and BarGeometry turns both into the bars' height and each button's place.
 */
#include "shell/BarColumns.h"

#include "datafiles/RecordNumbers.h"
#include "datafiles/TableMeasures.h"

#include <algorithm>
#include <cmath>

namespace vellorin {

namespace {
constexpr int barButtonTop = 6;
} // namespace

BarColumns barColumns(int screenWidthPx) {
    BarColumns columns;
    std::int32_t f = 0, m = 0;
    assignRounded(screenWidthPx / 6.0, f);
    assignRounded(f / 2.0, m);
    columns.f = f;
    columns.m = m;
    return columns;
}

// In steps of 5 %, as the table's own zoom, so that resizing seldom changes it.
BarGeometry barGeometry(int windowWidth, double tableZoom) {
    // The zoom the width allows, floored to 5 %: 900 px over the least width of 6 × 127 = 762 px
    // gives 23.6 twentieths, so 1.15. Below the least width the bars keep their designed size
    // unless the table itself is zoomed under 1.
    const double room = std::floor(20.0 * windowWidth / leastWidthForBarButtons) / 20;
    return {windowWidth, ZoomMapping{std::min(tableZoom, std::max(1.0, room))}};
}

int BarGeometry::height() const {
    return zoom.toScreen(barHeight);
}

int BarGeometry::buttonTop() const {
    return zoom.toScreen(barButtonTop);
}

QRect BarGeometry::buttonPlace(int column) const {
    const BarColumns columns = barColumns(width);
    // Zoomed with the table, but no wider than the column less the least gap, and never narrower
    // than designed.
    const QSize size(
        std::min(zoom.toScreen(barButtonSize.width()),
                 std::max(barButtonSize.width(), columns.f - leastGapBetweenBarButtons)),
        zoom.toScreen(barButtonSize.height()));
    return {QPoint(columns.left(column), buttonTop()), size};
}

} // namespace vellorin
