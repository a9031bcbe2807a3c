/*
 * Draws a dotted one-pixel frame one pixel inside a button face. It saves and restores the
 * painter, so callers keep their pen and brush.
 */
#include "table/FocusFrame.h"

#include <QPainter>

namespace vellorin {

void drawFocusFrame(QPainter& painter, const QRect& face, const QColor& captionColour) {
    painter.save();
    painter.setPen(QPen(captionColour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(face.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace vellorin
