/*
 * Turns remembered bevels into pixel lines, both for painting and for the region to repaint. Both
 * bevelArea and paintLabelButtonBevels go through bevelLinesInPixels, so the area updated always
 * matches the lines drawn.
 */
#include "widgets/BevelPainting.h"

#include "platform/Twips.h"
#include "widgets/LabelButton.h"

#include <QPainter>
#include <QRegion>

namespace vellorin {

namespace {

QPoint twipsToPixels(const QPoint& twips) {
    return {qRound(twips.x() / double(twipsPerPixel)), qRound(twips.y() / double(twipsPerPixel))};
}

// Twip bevels are laid out on the button's place in twips and drawn on the nearest
// pixels, as a twip surface of the window system would.
std::vector<BevelLine> bevelLinesInPixels(const QRect& place, const RememberedBevel& bevel) {
    if (bevel.units == BevelUnits::Pixels)
        return bevelLines(BevelUnits::Pixels, place, bevel.look, bevel.frame);
    // The pixel place is scaled up to twips so the twip outsets of bevelLines apply before
    // rounding back to pixels.
    const QRect placeInTwips(place.topLeft() * twipsPerPixel, place.size() * twipsPerPixel);
    std::vector<BevelLine> lines =
        bevelLines(BevelUnits::Twips, placeInTwips, bevel.look, bevel.frame);
    for (BevelLine& line : lines) {
        line.from = twipsToPixels(line.from);
        line.to = twipsToPixels(line.to);
    }
    return lines;
}

} // namespace

QRegion bevelArea(const QRect& place, const RememberedBevel& bevel) {
    QRegion area;
    for (const BevelLine& line : bevelLinesInPixels(place, bevel))
        area += QRect::span(line.from, line.to);
    return area;
}

void paintLabelButtonBevels(const QWidget& surface, QPainter& painter) {
    painter.save();
    // Without antialiasing each one-pixel line lands on whole pixels rather than blurring across
    // two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto buttons = surface.findChildren<LabelButton*>(Qt::FindDirectChildrenOnly);
    for (const LabelButton* button : buttons) {
        if (button->isHidden() || !button->bevel())
            continue;
        for (const BevelLine& line : bevelLinesInPixels(button->geometry(), *button->bevel())) {
            painter.setPen(QPen(line.colour, 1));
            painter.drawLine(line.from, line.to);
        }
    }
    painter.restore();
}

} // namespace vellorin
