/*
 * Paints a docked bar in three layers: the back colour over the whole widget, then the background
 * picture from the top-left corner, then the remembered bevels of the label-buttons on it. Each
 * setter stores its value and asks for a repaint.
 */
#include "table/BarSurface.h"

#include "table/BevelPainting.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellorin {

// Starts from the palette's window colour until setBackColour is called.
BarSurface::BarSurface(QWidget* parent)
    : QWidget(parent), backColour_(palette().color(QPalette::Window)) {}

void BarSurface::setBackColour(const QColor& colour) {
    backColour_ = colour;
    update();
}

void BarSurface::setBackgroundPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void BarSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    painter.drawImage(0, 0, picture_);
    // Bevels are painted last so that the background never covers them.
    paintLabelButtonBevels(*this, painter);
}

void BarSurface::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from going on to the parent widget.
    event->accept();
    emit pressed(event->button());
}

} // namespace vellorin
