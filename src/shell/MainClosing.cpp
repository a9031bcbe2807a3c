// What the main window keeps when the program ends: the settings (when the window size is
// kept or a casting was renamed) and the history of results.
#include "datafiles/HistoryFile.h"
#include "datafiles/SettingsFile.h"
#include "shell/MAIN_P.h"
#include "shell/platform/Twips.h"
#include "startup/ProgramState.h"

#include <algorithm>

namespace vellorin {

namespace {
constexpr std::int16_t windowStateNormal = 0;
constexpr std::int16_t windowStateMinimized = 1;
constexpr std::int16_t windowStateMaximized = 2;
} // namespace

void MAIN_P::saveOnClosing(bool clampNegativePlace) {
    ProgramState& state = program();
    SettingsRecord& settings = state.settings;
    // Settings are saved only when the window size is kept or a casting was renamed.
    if (settings.keepWindowSize == 1 || state.castingNamesChanged == 1) {
        // When maximized or minimized, the normal geometry plus the frame decorations gives the
        // frame size, which restoreWindowPlace later reduces back to a client size.
        const QRect frame = isMaximized() || isMinimized()
                                ? QRect(normalGeometry().topLeft(),
                                        normalGeometry().size() + (frameGeometry().size() - size()))
                                : frameGeometry();
        // With clamping on, a window partly off the left or top edge is stored at 0.
        const int left = clampNegativePlace ? std::max(0, frame.x()) : frame.x();
        const int top = clampNegativePlace ? std::max(0, frame.y()) : frame.y();
        settings.windowLeft = left * twipsPerPixel;
        settings.windowTop = top * twipsPerPixel;
        settings.windowWidth = frame.width() * twipsPerPixel;
        settings.windowHeight = frame.height() * twipsPerPixel;
        // Stored as 0, 1 or 2; restoreWindowPlace maximizes on 2 and minimizes on 1.
        settings.windowState = isMinimized()   ? windowStateMinimized
                               : isMaximized() ? windowStateMaximized
                                               : windowStateNormal;
        SAVE_SETTINGS(settings);
    }
    // History is saved independently of the settings check above.
    if (settings.saveHistory == 1)
        SAVE_HISTORY(state.history);
}

} // namespace vellorin
