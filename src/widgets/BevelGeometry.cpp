#include "widgets/BevelGeometry.h"

#include "datafiles/ColourNumber.h"

namespace vellorin {

namespace {

const QColor highlight = colourFromNumber(0xFFFFFF);
const QColor shadow = colourFromNumber(0x800000);
const QColor deepShadow = colourFromNumber(0x0F0000);

struct Frame {
    QPoint corner;
    int width;
    int height;
};

// A frame is one pixel (or a pixel's worth of twips) outside the button; the second
// twip frame lies 20 twips further out, the second pixel frame on the first.
Frame firstFrame(BevelUnits units, const QRect& control) {
    const int outset = units == BevelUnits::Pixels ? 1 : 10;
    return {control.topLeft() - QPoint(outset, outset), control.width() + outset,
            control.height() + outset};
}

Frame secondFrame(BevelUnits units, const QRect& control) {
    if (units == BevelUnits::Pixels)
        return firstFrame(units, control);
    return {control.topLeft() - QPoint(30, 30), control.width() + 40, control.height() + 40};
}

// Down the left edge, along the bottom, up the right edge and back along the top, each
// line starting where the one before ended.
void addFrame(std::vector<BevelLine>& lines, const Frame& frame, const QColor& topLeft,
              const QColor& bottomRight) {
    const QPoint steps[] = {
        {0, frame.height}, {frame.width, 0}, {0, -frame.height}, {-frame.width, 0}};
    const QColor* colours[] = {&topLeft, &bottomRight, &bottomRight, &topLeft};
    QPoint position = frame.corner;
    for (int line = 0; line < 4; ++line) {
        lines.push_back({position, position + steps[line], *colours[line]});
        position += steps[line];
    }
}

} // namespace

std::vector<BevelLine> bevelLines(BevelUnits units, const QRect& control, BevelLook look,
                                  BevelFrame frame) {
    std::vector<BevelLine> lines;
    const bool raised = look == BevelLook::Raised;
    addFrame(lines, firstFrame(units, control), raised ? highlight : shadow,
             raised ? shadow : highlight);
    if (frame == BevelFrame::Double)
        addFrame(lines, secondFrame(units, control), raised ? highlight : deepShadow,
                 raised ? shadow : highlight);
    return lines;
}

} // namespace vellorin
