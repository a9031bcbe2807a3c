#pragma once

#include <QImage>

namespace vellorin::picturegen {

// Table background 1..10, 800 x 480: green baize, dark wood, grey stone, night sky, blue
// velvet, parchment, slate, forest moss, wine red cloth and sand. All are kept dark and
// quiet enough for cards and light text to stand out on them.
constexpr int backgroundWidth = 800;
constexpr int backgroundHeight = 480;
constexpr int backgroundCount = 10;

QImage tableBackground(int number);

} // namespace vellorin::picturegen
