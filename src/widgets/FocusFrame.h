#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace vellorin {

// The frame that shows which of the program's own buttons has the keyboard: a dotted line
// just inside the face, in the caption's colour, which reads on the face as the caption does.
void drawFocusFrame(QPainter& painter, const QRect& face, const QColor& captionColour);

// The frame that shows which card or pile has the keyboard: a black and a white band just
// inside its edge, one of which stands out on any picture.
void drawCardFocusFrame(QPainter& painter, const QRect& card);

} // namespace vellorin
