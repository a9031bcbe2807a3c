#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

namespace vellorin {

// The units of the surface a bevel is drawn on: the bar and table surfaces measure in
// pixels, the editor windows in twips.
enum class BevelUnits { Pixels, Twips };

// A button drawn standing out of its surface or pressed into it.
enum class BevelLook { Raised, Pressed };
// One frame around the button, or a second one that deepens it.
enum class BevelFrame { Single, Double };

struct BevelLine {
    QPoint from;
    QPoint to;
    QColor colour;

    bool operator==(const BevelLine&) const = default;
};

// The lines of a button's bevel in the order they are drawn, in the surface's units.
// `control` is the button's place and size in those units.
std::vector<BevelLine> bevelLines(BevelUnits units, const QRect& control, BevelLook look,
                                  BevelFrame frame);

} // namespace vellorin
