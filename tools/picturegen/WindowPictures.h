#pragma once

#include <QImage>

namespace vellorin::picturegen {

// The bar tiles (32 x 27; each row is one colour, so they tile without seams) of the
// casting bar (top) and the command bar (bottom).
QImage castingBarTile();
QImage commandBarTile();

// The meaning panel's frame, 240 x 310: a carved border round light parchment.
QImage meaningPanelFrame();

// The casting list's background, 773 x 329: dark and even under fifty name buttons.
QImage castingListBackground();

// The splash picture, 200 x 100, shown enlarged with the title over its top left.
QImage splashPicture();

} // namespace vellorin::picturegen
