/*
 * Snaps places to the table grid, formats the toolbar's position readout and builds the captions a
 * reset gives.
 */
#include "layout/LayoutArithmetic.h"

namespace vellorin {

int snappedToGrid(int value, int step) {
    const int whole = value / step;
    // With step 10, the value 14 gives remainder 4 < 5 and snaps to 10, while 15 gives remainder 5
    // and snaps to 20.
    return (value % step >= step / 2 ? whole + 1 : whole) * step;
}

QPoint snappedTopLeft(QPoint topLeft) {
    // y is snapped relative to the layout origin: y 47 becomes 47 - 26 = 21, snaps to 20, and
    // gives back 46.
    return {snappedToGrid(topLeft.x()), snappedToGrid(topLeft.y() - layoutOriginY) + layoutOriginY};
}

QString positionReadout(QPoint topLeft) {
    // y is read out from the origin, so a top left of (40, 46) reads "x40 y20".
    return QStringLiteral("x%1 y%2").arg(topLeft.x()).arg(topLeft.y() - layoutOriginY);
}

QString resetLabelText(int position, bool runes) {
    return runes ? QStringLiteral("%1 番目のルーン").arg(position)
                 : QStringLiteral("%1 枚目のカード").arg(position);
}

QString resetNameText(int position) {
    return QStringLiteral("カード名称 %1").arg(position);
}

QString arrangedNameText(int position) {
    return QStringLiteral("名称%1").arg(position);
}

} // namespace vellorin
