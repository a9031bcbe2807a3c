#pragma once

#include <QImage>

namespace vellorin::picturegen {

// The upright back, 48 x 80, of picture deck 0..4; every deck has its own colours and
// pattern so that a change of deck shows at once.
constexpr int tarotCardWidth = 48;
constexpr int tarotCardHeight = 80;

QImage tarotBack(int pictureDeck);

} // namespace vellorin::picturegen
