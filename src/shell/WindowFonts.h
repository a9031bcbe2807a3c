#pragma once

#include <cstdint>

namespace vellorin {

// The codes by which the windows ask for their fonts.
constexpr std::int16_t versionWindowCode = 1;          // ABT_P
constexpr std::int16_t cardEditorWindowCode = 2;       // CARD_P
constexpr std::int16_t resultListWindowCode = 3;       // COMP_P
constexpr std::int16_t descriptionWindowCode = 4;      // DOC_P
constexpr std::int16_t mainWindowCode = 5;             // MAIN_P
constexpr std::int16_t castingListWindowCode = 6;      // MENU_P
constexpr std::int16_t splashWindowCode = 7;           // OPEN_P, which takes no fonts
constexpr std::int16_t operationEditorWindowCode = 8;  // PROC_P
constexpr std::int16_t basicSettingsWindowCode = 9;    // SET_P
constexpr std::int16_t castingSettingsWindowCode = 10; // SPS_P

// A window whose controls take their fonts from the font slots of the settings.
class FontedWindow {
public:
    virtual ~FontedWindow();

    // Gives each of the window's listed controls the font of its slot (applySlotFont).
    virtual void applyWindowFonts() = 0;
};

// Windows register while they are open, so that saved font settings reach them. A code
// other than 1..10, and the splash window's, registers nothing. A window is unregistered
// at the latest when it is destroyed.
void registerFontedWindow(std::int16_t code, FontedWindow* window);
void unregisterFontedWindow(FontedWindow* window);

// Applies the fonts to the open window of that code; nothing when none is open.
void APPLY_WINDOW_FONTS(std::int16_t code);

} // namespace vellorin
