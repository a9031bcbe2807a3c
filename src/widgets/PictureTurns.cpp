/*
 * Computes the card editor's picture turns: the turned size, the whole picture turned by a
 * QTransform rotation, the rectangle of the turned picture that the source's first rows fill, and
 * how many rows each animation frame copies.
 */
#include "widgets/PictureTurns.h"

#include <QTransform>

#include <algorithm>

namespace vellorin {

QSize turnedSize(QSize size, PictureTurn turn) {
    return turn == PictureTurn::Half ? size : size.transposed();
}

// The toolkit turns by quarters block by block, far faster than pixel by pixel.
QImage turnedPicture(const QImage& source, PictureTurn turn) {
    // The array is indexed by the enum's order (Half, RightQuarter, LeftQuarter), so reordering
    // the enum changes the turns.
    static constexpr int degrees[] = {180, 90, 270};
    const QImage pixels = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                          : QImage::Format_RGB32);
    return pixels.transformed(QTransform().rotate(degrees[static_cast<int>(turn)]));
}

QRect turnedRows(QSize sourceSize, int rows, PictureTurn turn) {
    // A row count outside 0..height is clamped, so the band never leaves the picture.
    const int made = std::clamp(rows, 0, sourceSize.height());
    const QSize turned = turnedSize(sourceSize, turn);
    switch (turn) {
    case PictureTurn::Half:
        // A half turn puts the source's top rows at the bottom: 10 rows of a 100-row picture fill
        // y 90..99.
        return {0, turned.height() - made, turned.width(), made};
    case PictureTurn::RightQuarter:
        return {turned.width() - made, 0, made, turned.height()};
    case PictureTurn::LeftQuarter:
        return {0, 0, made, turned.height()};
    }
    return {};
}

int turnRowsPerFrame(int rows, int frames) {
    if (frames < 1)
        return std::max(rows, 1);
    // The division rounds up: 250 rows over 100 frames gives 3 rows per frame, so the turn
    // finishes in 84 frames.
    return std::max(1, (rows + frames - 1) / frames);
}

} // namespace vellorin
