#pragma once

#include "platform/Twips.h"

#include <QColor>
#include <QRect>

namespace vellorin {

// The window is dark grey; its captions, switches and buttons are orange.
constexpr QColor basicSettingsWindowColour(64, 64, 64);
constexpr QColor basicSettingsCaptionColour(255, 128, 0);

// Where the basic settings window's controls lie, laid out in twips as the window was
// designed and placed on whole pixels.

// The window's outer size, frame and caption included, as every editor window has it.
constexpr QSize basicSettingsOuterSize(10650 / twipsPerPixel, 7485 / twipsPerPixel);

// The five buttons along the bottom, from the left: "ｷｬｽﾃｨﾝｸﾞ登録", "ﾊﾟﾗﾒｰﾀ設定", "画面設定",
// "保存", "閉じる".
constexpr QRect bottomButtonPlace(int fromLeft) {
    return twipsToPixelRect(3450 + 1410 * fromLeft, 6780, 1305, 225);
}

// The parameter page. The switches stand one under the other, the first with the choice of
// the start-up background beside it; the others have the width of the page's left half, which
// holds the longest caption whole.
constexpr QRect switchPlace(int row) {
    return twipsToPixelRect(210, 630 + 270 * row, row == 0 ? 2925 : 4800, 255);
}
constexpr QRect backgroundChoicePlace = twipsToPixelRect(3180, 570, 1695, 315);
// The table's zoom, in the right half across from the first switch.
constexpr QRect tableZoomCaptionPlace = twipsToPixelRect(5400, 630, 1110, 255);
constexpr QRect tableZoomChoicePlace = twipsToPixelRect(6600, 570, 1695, 315);
// The four timings: caption, box and limit on one line each.
constexpr QRect timingCaptionPlace(int row) {
    return twipsToPixelRect(210, 3390 + 330 * row, 2115, 285);
}
constexpr QRect timingBoxPlace(int row) {
    return twipsToPixelRect(2400, 3390 + 330 * row, 1695, 285);
}
constexpr QRect timingLimitPlace(int row) {
    return twipsToPixelRect(4200, 3390 + 330 * row, 2400, 285);
}
constexpr QRect startupMessageCaptionPlace = twipsToPixelRect(180, 5100, 2400, 255);
constexpr QRect startupMessagePlace = twipsToPixelRect(180, 5400, 10155, 615);

// The screen page: the colours above, the fonts below.
constexpr QRect colourListPlace = twipsToPixelRect(210, 330, 5190, 2700);
constexpr QRect colourSamplePlace = twipsToPixelRect(5610, 330, 4785, 1245);
// Palette box 3k + j in column k (0..15), row j (0..2).
constexpr QRect paletteBoxPlace(int box) {
    return twipsToPixelRect(5610 + 300 * (box / 3), 1665 + 300 * (box % 3), 285, 285);
}
constexpr QRect transparentTogglePlace = twipsToPixelRect(5610, 2670, 1305, 225);
constexpr QRect invertedTogglePlace = twipsToPixelRect(7035, 2670, 1305, 225);
constexpr QRect moreColoursPlace = twipsToPixelRect(8700, 2670, 1695, 225);
constexpr QRect fontSlotListPlace = twipsToPixelRect(210, 3225, 3390, 3300);
constexpr QRect fontNameListPlace = twipsToPixelRect(3750, 3225, 2850, 3300);
constexpr QRect currentFontCaptionPlace = twipsToPixelRect(6750, 3225, 1800, 225);
constexpr QRect currentFontNamePlace = twipsToPixelRect(6750, 3495, 3645, 255);
constexpr QRect fontSizeCaptionPlace = twipsToPixelRect(6750, 3840, 900, 225);
constexpr QRect currentFontSizePlace = twipsToPixelRect(7650, 3840, 900, 225);
constexpr QRect fontSizeUpPlace = twipsToPixelRect(8700, 3840, 795, 225);
constexpr QRect fontSizeDownPlace = twipsToPixelRect(9600, 3840, 795, 225);
constexpr QRect fontSurveyPlace = twipsToPixelRect(6750, 4230, 1695, 225);
constexpr QRect fontDialogPlace = twipsToPixelRect(8700, 4230, 1695, 225);
constexpr QRect fontSamplePlace = twipsToPixelRect(6750, 4620, 3645, 1905);

// The casting registry page.
constexpr QRect registryNameCaptionPlace = twipsToPixelRect(4620, 330, 1605, 225);
constexpr QRect registryNameBoxPlace = twipsToPixelRect(4500, 630, 1755, 225);
constexpr QRect deleteButtonPlace = twipsToPixelRect(390, 630, 1695, 225);
constexpr QRect surveyButtonPlace = twipsToPixelRect(2460, 630, 1695, 225);
constexpr QRect lockButtonPlace = twipsToPixelRect(6600, 630, 1695, 225);
constexpr QRect unlockButtonPlace = twipsToPixelRect(8670, 630, 1695, 225);
// Page button k (0..4).
constexpr QRect registryPageButtonPlace(int k) {
    return twipsToPixelRect(390 + 2070 * k, 1260, 1695, 225);
}
// Slot button i (1..50), ten rows of five, and its number to its left.
constexpr QRect slotButtonPlace(int i) {
    return twipsToPixelRect(390 + 2070 * ((i - 1) % 5), 1710 + 300 * ((i - 1) / 5), 1695, 225);
}
constexpr QRect registrySlotNumberPlace(int i) {
    return twipsToPixelRect(30 + 2070 * ((i - 1) % 5), 1710 + 300 * ((i - 1) / 5), 345, 225);
}
constexpr QRect copySourceButtonPlace = twipsToPixelRect(360, 5340, 2385, 225);
constexpr QRect copySourceListPlace = twipsToPixelRect(360, 5670, 2385, 315);
constexpr QRect copyTargetButtonPlace = twipsToPixelRect(2940, 5340, 2385, 225);
constexpr QRect copyTargetListPlace = twipsToPixelRect(2910, 5670, 2385, 315);
constexpr QRect copyButtonPlace = twipsToPixelRect(5490, 5700, 1455, 255);

} // namespace vellorin
