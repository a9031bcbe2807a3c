#pragma once

#include "platform/Twips.h"

#include <QRect>

namespace vellorin {

// Where the card editor's controls lie, laid out in twips as the window was designed and
// placed on whole pixels.

// The window's inside, the same as every editor's.
constexpr QSize cardEditorSize(10530 / twipsPerPixel, 7080 / twipsPerPixel);

constexpr QRect cardGuidancePlace = twipsToPixelRect(120, 30, 6000, 225);
// The card buttons in rows of eight on their panel: the 25 runes, then the back.
constexpr QRect cardPanelPlace = twipsToPixelRect(30, 270, 10470, 1905);
constexpr QRect cardButtonPlace(int card) {
    return twipsToPixelRect(30 + 1260 * ((card - 1) % 8), 60 + 330 * ((card - 1) / 8), 1215, 255);
}

// The texts on the left: their kinds above the box, their commands below.
constexpr QRect textKindButtonPlace(int kind) {
    return twipsToPixelRect(120 + 1245 * kind, 2310, 1185, 225);
}
constexpr QRect cardTextBoxPlace = twipsToPixelRect(120, 2640, 4980, 3585);
constexpr QRect textCommandPlace(int fromLeft) {
    return twipsToPixelRect(120 + 1245 * fromLeft, 6390, 1185, 225);
}

// The pictures on the right: their kinds two by two above the picture, its size and the
// turns below it, the picture commands at the bottom.
constexpr QRect pictureKindButtonPlace(int kind) {
    return twipsToPixelRect(5400 + 2520 * (kind % 2), 2310 + 300 * (kind / 2), 2445, 225);
}
constexpr QRect pictureFramePlace = twipsToPixelRect(5400, 2940, 4965, 2520);
constexpr QRect widthCaptionPlace = twipsToPixelRect(5400, 5550, 300, 225);
constexpr QRect widthReadoutPlace = twipsToPixelRect(5700, 5550, 720, 225);
constexpr QRect heightCaptionPlace = twipsToPixelRect(6540, 5550, 300, 225);
constexpr QRect heightReadoutPlace = twipsToPixelRect(6840, 5550, 720, 225);
constexpr QRect sizeWarningPlace = twipsToPixelRect(5400, 5790, 4965, 225);
constexpr QRect turnButtonPlace(int turn) {
    return twipsToPixelRect(5400 + 1680 * turn, 6090, 1605, 225);
}
constexpr QRect pictureCommandPlace(int fromLeft) {
    return twipsToPixelRect(5400 + 1260 * fromLeft, 6390, 1185, 225);
}

constexpr QRect cardEditorCloseButtonPlace = twipsToPixelRect(8880, 6780, 1455, 225);

} // namespace vellorin
