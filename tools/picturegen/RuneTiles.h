#pragma once

#include <QImage>

namespace vellorin::picturegen {

// Upright rune pictures, 48 x 72: the stave of card 1..25 carved into a pebble, and the
// pebble's back with a small mark. At a `scale` of 2 the same picture is drawn with twice
// the pixels each way, for a table shown larger or a finer screen.
constexpr int runeTileWidth = 48;
constexpr int runeTileHeight = 72;

QImage runeFace(int cardNumber, int scale = 1);
QImage runeBack(int scale = 1);

} // namespace vellorin::picturegen
