#pragma once

namespace vellorin {

// The windows by the codes with which they ask for their fonts.
enum class WindowCode : int {
    Version = 1,
    CardEditor = 2,
    ResultList = 3,
    CastingDescription = 4,
    Table = 5,
    CastingList = 6,
    Splash = 7, // takes no fonts
    OperationEditor = 8,
    BasicSettings = 9,
    CastingSettings = 10,
};

// A window whose controls take their fonts from the font slots of the settings.
class FontedWindow {
public:
    virtual ~FontedWindow();

    // Gives each of the window's listed controls the font of its slot (applySlotFont).
    virtual void applyWindowFonts() = 0;
};

// Windows register while they are open, so that saved font settings reach them. The
// splash window registers nothing. A window is unregistered at the latest when it is
// destroyed.
void registerFontedWindow(WindowCode code, FontedWindow* window);
void unregisterFontedWindow(FontedWindow* window);

// Applies the fonts to the open window of that code; nothing when none is open.
void applyWindowFonts(WindowCode code);

} // namespace vellorin
