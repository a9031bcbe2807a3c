#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace vellorin {

// How the card editor turns a picture: half a turn, or a quarter turn clockwise or
// counter-clockwise. The reversed and horizontal pictures of a card are its upright picture
// turned so.
enum class PictureTurn { Half, RightQuarter, LeftQuarter };

// The size of a picture once turned: a quarter turn swaps width and height.
QSize turnedSize(QSize size, PictureTurn turn);

// The whole picture turned, as 32-bit pixels.
QImage turnedPicture(const QImage& source, PictureTurn turn);

// The part of a turned picture of `sourceSize` that the source's first `rows` rows make: a
// turn grows on the screen a band of rows at a time.
QRect turnedRows(QSize sourceSize, int rows, PictureTurn turn);

// How many source rows each frame of a shown turn copies: one for a picture of up to
// `frames` rows, so that a card grows row by row, and more for a taller one, so that no
// turn takes more than `frames` frames.
int turnRowsPerFrame(int rows, int frames);

} // namespace vellorin
