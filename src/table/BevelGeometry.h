#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

namespace vellorin {

// The units of the surface a bevel is drawn on: the bar and table surfaces measure in
// pixels, the editor windows in twips.
enum class BevelUnits { Pixels, Twips };

// 0 draws the button raised, 1 pressed; any other state draws nothing.
constexpr int bevelRaised = 0;
constexpr int bevelPressed = 1;
// 1 adds the second frame; any other flag draws one frame.
constexpr int bevelSecondFrame = 1;

struct BevelLine {
    QPoint from;
    QPoint to;
    QColor colour;

    bool operator==(const BevelLine&) const = default;
};

// The lines of a button's bevel in the order they are drawn, in the surface's units.
// `control` is the button's place and size in those units.
std::vector<BevelLine> bevelLines(BevelUnits units, const QRect& control, int state, int flag);

} // namespace vellorin
