/*
 * Keeps the open window of each WindowCode in a static table indexed by the code, so that
 * applyWindowFonts reaches it. Codes outside 1 to CastingSettings, and Splash, are ignored. A
 * later registration under a code replaces the earlier one. Unregistering clears every slot
 * holding that window, and the destructor unregisters.
 */
#include "widgets/WindowFonts.h"

#include <array>

namespace vellorin {

namespace {

constexpr int largestWindowCode = static_cast<int>(WindowCode::CastingSettings);

std::array<FontedWindow*, largestWindowCode + 1>& openWindows() {
    // Slot 0 stays null; codes index directly.
    static std::array<FontedWindow*, largestWindowCode + 1> windows{};
    return windows;
}

bool takesFonts(WindowCode code) {
    const int number = static_cast<int>(code);
    return number >= 1 && number <= largestWindowCode && code != WindowCode::Splash;
}

} // namespace

FontedWindow::~FontedWindow() {
    unregisterFontedWindow(this);
}

void registerFontedWindow(WindowCode code, FontedWindow* window) {
    if (takesFonts(code))
        openWindows()[static_cast<int>(code)] = window;
}

void unregisterFontedWindow(FontedWindow* window) {
    for (FontedWindow*& open : openWindows())
        if (open == window)
            open = nullptr;
}

void applyWindowFonts(WindowCode code) {
    if (takesFonts(code) && openWindows()[static_cast<int>(code)])
        openWindows()[static_cast<int>(code)]->applyWindowFonts();
}

} // namespace vellorin
