#pragma once

#include <QRect>

namespace vellorin {

// Window places and sizes are stored in twips (1/1440 inch); the program lays its
// windows out for 96 pixels per inch.
constexpr int twipsPerPixel = 15;

// A control laid out in twips, placed on whole pixels.
constexpr QRect twipsToPixelRect(int left, int top, int width, int height) {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}

} // namespace vellorin
