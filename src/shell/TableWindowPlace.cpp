/*
 * Converts the table window's place between the pixels of its geometry and the twips kept in the
 * settings record, with its window state. Restoring sets the saved rectangle first and then picks
 * the state, so a window that ends up maximised or minimised still has the saved rectangle to
 * return to. Storing always records the normal rectangle, whatever state the window is in.
 */
#include "shell/TableWindowPlace.h"

#include "datafiles/SettingsRecord.h"
#include "platform/Twips.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vellorin {

namespace {
// These three values are the window states written to and read from the settings record.
constexpr std::int16_t windowStateNormal = 0;
constexpr std::int16_t windowStateMinimized = 1;
constexpr std::int16_t windowStateMaximized = 2;

// Integer division truncates, so a stored value that is not a whole number of pixels loses its
// remainder.
QRect twipsToPixels(const SettingsRecord& settings) {
    return {settings.windowLeft / twipsPerPixel, settings.windowTop / twipsPerPixel,
            settings.windowWidth / twipsPerPixel, settings.windowHeight / twipsPerPixel};
}
} // namespace

void restoreTableWindowPlace(QWidget& window, const SettingsRecord& settings) {
    // With no screen, the rectangle is empty with a width of 0, so any saved size of at least one
    // pixel maximises the window.
    const QRect screen = window.screen() ? window.screen()->geometry() : QRect();
    if (settings.keepWindowSize == 1 && settings.windowWidth > 0 && settings.windowHeight > 0) {
        const QRect saved = twipsToPixels(settings);
        window.setGeometry(saved);
        // A saved size larger than the screen is shown maximised rather than spilling past it.
        if (settings.windowState == windowStateMaximized || saved.width() > screen.width() ||
            saved.height() > screen.height())
            window.setWindowState(Qt::WindowMaximized);
        else if (settings.windowState == windowStateMinimized)
            window.setWindowState(Qt::WindowMinimized);
    }
    // This runs after the kept place and overrides it, including a stored minimised state, and it
    // applies even when the size is not kept.
    if (settings.startMaximized == 1)
        window.setWindowState(Qt::WindowMaximized);
}

void storeTableWindowPlace(const QWidget& window, SettingsRecord& settings,
                           bool clampNegativePlace) {
    // normalGeometry is used while maximised or minimised, so the stored rectangle is the one the
    // window returns to, not the screen-sized one.
    const QRect place =
        window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    // With clamping, x = -12 is stored as 0; without it, -12 is kept.
    const int left = clampNegativePlace ? std::max(0, place.x()) : place.x();
    const int top = clampNegativePlace ? std::max(0, place.y()) : place.y();
    settings.windowLeft = left * twipsPerPixel;
    settings.windowTop = top * twipsPerPixel;
    settings.windowWidth = place.width() * twipsPerPixel;
    settings.windowHeight = place.height() * twipsPerPixel;
    // Minimised is tested first, so a window minimised from maximised is stored as minimised.
    settings.windowState = window.isMinimized()   ? windowStateMinimized
                           : window.isMaximized() ? windowStateMaximized
                                                  : windowStateNormal;
}

} // namespace vellorin
