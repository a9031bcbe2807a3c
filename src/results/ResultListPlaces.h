#pragma once

#include "platform/Twips.h"

#include <QRect>

namespace vellorin {

// Where the result list's controls lie, laid out in twips as the window was designed.

// "今回" (back 0) and "1".."10" (back 1..10) on the top bar, and "クリア".
constexpr QRect historyButtonPlace(int back) {
    return back == 0 ? twipsToPixelRect(1320, 90, 885, 225)
                     : twipsToPixelRect(2250 + 600 * (back - 1), 90, 555, 225);
}
constexpr QRect resultClearButtonPlace = twipsToPixelRect(8250, 90, 825, 225);

// The commands on the bottom bar.
constexpr QRect resultPageButtonPlace = twipsToPixelRect(1920, 90, 1305, 225);
constexpr QRect resultPrintImageButtonPlace = twipsToPixelRect(3390, 90, 1305, 225);
constexpr QRect resultPrintTextButtonPlace = twipsToPixelRect(4860, 90, 1305, 225);
constexpr QRect resultCopyButtonPlace = twipsToPixelRect(6330, 90, 1305, 225);
constexpr QRect resultCloseButtonPlace = twipsToPixelRect(7800, 90, 1305, 225);

} // namespace vellorin
