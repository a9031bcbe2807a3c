/*
 * Draws the keyboard-focus frames of buttons and of cards.
 */
#include "widgets/FocusFrame.h"

#include <QPainter>

namespace vellorin {

void drawFocusFrame(QPainter& painter, const QRect& face, const QColor& captionColour) {
    painter.save();
    painter.setPen(QPen(captionColour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The far edges come in a pixel more, since a drawn rectangle reaches one pixel past its right
    // and bottom.
    painter.drawRect(face.adjusted(1, 1, -2, -2));
    painter.restore();
}

void drawCardFocusFrame(QPainter& painter, const QRect& card) {
    constexpr int band = 2;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(card).adjusted(band / 2.0, band / 2.0, -band / 2.0, -band / 2.0));
    painter.setPen(QPen(Qt::white, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Each 2-pixel band is centred on its rectangle, so the white band starts where the black one
    // ends.
    painter.drawRect(QRectF(card).adjusted(1.5 * band, 1.5 * band, -1.5 * band, -1.5 * band));
    painter.restore();
}

} // namespace vellorin
