#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace vellorin {

// The frame that shows which of the program's own buttons has the keyboard: a dotted line
// just inside the face, in the caption's colour, which reads on the face as the caption does.
void drawFocusFrame(QPainter& painter, const QRect& face, const QColor& captionColour);

} // namespace vellorin
