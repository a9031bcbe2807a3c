/*
 * Turns a picture by a half or a quarter turn, pixel by pixel: turnCanvas makes a black canvas of
 * the turned size, turnRows copies a band of source rows onto it through turnedPixel, and
 * turnedPicture copies all rows at once.
 */
#include "table/PictureTurns.h"

#include <algorithm>

namespace vellorin {

QSize turnedSize(QSize size, PictureTurn turn) {
    // A quarter turn swaps width and height, so a 4×3 picture gives a 3×4 canvas.
    return turn == PictureTurn::Half ? size : size.transposed();
}

QPoint turnedPixel(QPoint pixel, QSize size, PictureTurn turn) {
    const int x = pixel.x();
    const int y = pixel.y();
    switch (turn) {
    case PictureTurn::Half:
        return {size.width() - 1 - x, size.height() - 1 - y};
    case PictureTurn::RightQuarter:
        // In a 4×3 picture, pixel (0,0) lands at (2,0) of the 3×4 canvas.
        return {size.height() - 1 - y, x};
    case PictureTurn::LeftQuarter:
        return {y, size.width() - 1 - x};
    }
    return pixel;
}

QImage turnCanvas(const QImage& source, PictureTurn turn) {
    QImage canvas(turnedSize(source.size(), turn),
                  source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

void turnRows(const QImage& source, int first, int count, PictureTurn turn, QImage& canvas) {
    // The band is clamped to the picture, so a band running past either edge copies only the rows
    // that exist.
    const int last = std::min(first + count, source.height());
    for (int y = std::max(first, 0); y < last; ++y)
        for (int x = 0; x < source.width(); ++x)
            canvas.setPixel(turnedPixel({x, y}, source.size(), turn), source.pixel(x, y));
}

QImage turnedPicture(const QImage& source, PictureTurn turn) {
    QImage canvas = turnCanvas(source, turn);
    turnRows(source, 0, source.height(), turn, canvas);
    return canvas;
}

int turnRowsPerFrame(int rows, int frames) {
    if (frames < 1)
        return std::max(rows, 1);
    // Rounds up, so 10 rows over 3 frames gives 4 rows a frame, and every frame copies at least
    // one row.
    return std::max(1, (rows + frames - 1) / frames);
}

} // namespace vellorin
