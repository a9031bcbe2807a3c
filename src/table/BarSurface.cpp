#include "table/BarSurface.h"

#include "table/BevelPainting.h"

#include <QPainter>

namespace vellorin {

BarSurface::BarSurface(QWidget* parent)
    : QWidget(parent), backColour_(palette().color(QPalette::Window)) {}

void BarSurface::setBackColour(const QColor& colour) {
    backColour_ = colour;
    update();
}

void BarSurface::setBackgroundTile(const QPixmap& tile) {
    tile_ = tile;
    update();
}

void BarSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    if (!tile_.isNull())
        painter.drawTiledPixmap(QRect(0, 0, width(), tile_.height()), tile_);
    paintLabelButtonBevels(*this, painter);
}

} // namespace vellorin
