#pragma once

#include "engine/CardFaces.h"
#include "engine/Reading.h"

#include <QChar>
#include <QImage>
#include <QString>

#include <array>

namespace vellorin {

// Built-in pictures shown until a file loads: card backs of 40 x 72 (72 x 40 turned)
// and the 32 x 27 bar tile.
QImage placeholderCardBack(bool horizontal);
QImage placeholderBarTile();

// The tile copied side by side until `width` is covered, 27 pixels high.
QImage tiledBar(const QImage& tile, int width);

// The picture stretched over `size` with a plain pixel copy.
QImage stretchedPicture(const QImage& picture, QSize size);

} // namespace vellorin
