#include "table/CardSurface.h"

#include <QMouseEvent>

namespace vellorin {

namespace {
// The size of a card surface until it is given a picture.
constexpr QSize designSize(50, 80);
} // namespace

CardSurface::CardSurface(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    resize(designSize);
    hide();
}

void CardSurface::setPicture(const QImage& picture) {
    if (picture.isNull())
        return;
    picture_ = picture;
    setPixmap(QPixmap::fromImage(picture));
    resize(picture.size());
}

void CardSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button(), event->position().toPoint());
}

void CardSurface::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
}

} // namespace vellorin
