/*
 * Shows a picture at its own size with only a rectangle of it drawn over black; setPicture
 * replaces the picture and resizes, showPart moves the rectangle and repaints only the area
 * touched.
 */
#include "editors/PictureSurface.h"

#include <QPaintEvent>
#include <QPainter>

namespace vellorin {

PictureSurface::PictureSurface(QWidget* parent) : QWidget(parent) {
    // paintEvent fills every pixel it is given, black then picture, so Qt need not clear the
    // ground first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::setPicture(const QPixmap& shownPicture) {
    setPicture(shownPicture, shownPicture.rect());
}

void PictureSurface::setPicture(const QPixmap& shownPicture, const QRect& shown) {
    picture = shownPicture;
    part = shown;
    resize(picture.size());
    update();
}

void PictureSurface::showPart(const QRect& shown) {
    // Repainting the union covers the band newly shown and any area no longer shown, which turns
    // black; part 0,0 100x40 growing to 100x60 repaints 0,0 100x60.
    update(part.united(shown));
    part = shown;
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    // The picture is drawn from the same coordinates it fills, only where the shown part meets the
    // area asked for.
    const QRect drawn = part.intersected(event->rect());
    if (!drawn.isEmpty())
        painter.drawPixmap(drawn, picture, drawn);
}

} // namespace vellorin
