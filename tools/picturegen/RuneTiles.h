#pragma once

#include <QImage>

namespace vellorin::picturegen {

// Upright rune pictures, 48 x 72: the stave of card 1..25 carved into a pebble, and the
// pebble's back with a small mark.
constexpr int runeTileWidth = 48;
constexpr int runeTileHeight = 72;

QImage runeFace(int cardNumber);
QImage runeBack();

} // namespace vellorin::picturegen
