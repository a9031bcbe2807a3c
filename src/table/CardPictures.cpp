/*
 * Builds the built-in placeholder pictures and derives tiled-bar and stretched pictures from
 * loaded ones, each returned as a new QImage.
 */
#include "table/CardPictures.h"

#include "datafiles/TableMeasures.h"

#include <QPainter>

namespace vellorin {

QImage placeholderCardBack(bool horizontal) {
    QImage back(horizontal ? QSize(72, 40) : QSize(40, 72), QImage::Format_RGB32);
    back.fill(QColor(112, 112, 112));
    QPainter painter(&back);
    painter.setPen(QColor(32, 32, 32));
    // adjusted(0, 0, -1, -1) keeps the outer frame inside the image: on a 40 x 72 back it runs
    // from (0,0) to (39,71).
    painter.drawRect(back.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(176, 176, 176));
    painter.drawRect(back.rect().adjusted(3, 3, -4, -4));
    const QPoint centre = back.rect().center();
    // The cross stops 8 pixels short of each edge; on a 40 x 72 back the vertical line runs at x
    // 19 from y 8 to y 63.
    painter.drawLine(centre.x(), 8, centre.x(), back.height() - 9);
    painter.drawLine(8, centre.y(), back.width() - 9, centre.y());
    return back;
}

QImage placeholderBarTile() {
    QImage tile(32, barHeight, QImage::Format_RGB32);
    tile.fill(QColor(0, 0, 64));
    QPainter painter(&tile);
    painter.setPen(QColor(0, 0, 96));
    painter.drawLine(0, 0, 31, 0);
    painter.setPen(QColor(0, 0, 40));
    painter.drawLine(0, barHeight - 1, 31, barHeight - 1);
    return tile;
}

QImage tiledBar(const QImage& tile, int width) {
    // The width is at least 1, so a zero or negative width still gives an image, all black.
    QImage bar(qMax(width, 1), tile.height(), QImage::Format_RGB32);
    bar.fill(Qt::black);
    if (tile.isNull() || tile.width() <= 0)
        return bar;
    QPainter painter(&bar);
    // Tiles go at 0, w, 2w and so on while x < width, and the last one is clipped: width 100 with
    // a 32-wide tile draws at 0, 32, 64 and 96.
    for (int x = 0; x < width; x += tile.width())
        painter.drawImage(x, 0, tile);
    return bar;
}

QImage stretchedPicture(const QImage& picture, QSize size) {
    // A null picture or an empty size gives a null image.
    if (picture.isNull() || size.isEmpty())
        return {};
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace vellorin
