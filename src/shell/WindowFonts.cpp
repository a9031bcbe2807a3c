/*
 * Keeps at most one open window for each code from 1 to 10 in a static array indexed by code.
 * Register stores the pointer, and unregister clears every slot that holds it. APPLY_WINDOW_FONTS
 * calls the stored window's applyWindowFonts. Because the FontedWindow destructor unregisters, no
 * slot is left pointing at a destroyed window.
 */
#include "shell/WindowFonts.h"

#include <array>

namespace vellorin {

namespace {

constexpr std::int16_t largestWindowCode = 10;

std::array<FontedWindow*, largestWindowCode + 1>& openWindows() {
    // Slot 0 is never written, because takesFonts rejects every code below versionWindowCode (1).
    static std::array<FontedWindow*, largestWindowCode + 1> windows{};
    return windows;
}

bool takesFonts(std::int16_t code) {
    // For example, 7 (the splash window), 0 and 11 are all rejected, so they neither register nor
    // index the array.
    return code >= versionWindowCode && code <= largestWindowCode && code != splashWindowCode;
}

} // namespace

FontedWindow::~FontedWindow() {
    unregisterFontedWindow(this);
}

void registerFontedWindow(std::int16_t code, FontedWindow* window) {
    // Registering a second window under the same code replaces the first one.
    if (takesFonts(code))
        openWindows()[code] = window;
}

void unregisterFontedWindow(FontedWindow* window) {
    // Scans every slot, because one window may have been registered under more than one code.
    for (FontedWindow*& open : openWindows())
        if (open == window)
            open = nullptr;
}

void APPLY_WINDOW_FONTS(std::int16_t code) {
    if (takesFonts(code) && openWindows()[code])
        openWindows()[code]->applyWindowFonts();
}

} // namespace vellorin
