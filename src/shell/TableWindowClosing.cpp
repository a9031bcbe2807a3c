// What the table window keeps when the program ends: its place (when the settings keep it
// or a casting was renamed, which saves the settings too) and the history of results.
#include "datafiles/FileMessages.h"
#include "datafiles/HistoryFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "editors/CardEditor.h"
#include "engine/CastingEngine.h"
#include "platform/MousePointer.h"
#include "platform/Twips.h"
#include "shell/TableWindow.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

namespace vellorin {

namespace {
constexpr std::int16_t windowStateNormal = 0;
constexpr std::int16_t windowStateMinimized = 1;
constexpr std::int16_t windowStateMaximized = 2;

QRect twipsToPixels(const SettingsRecord& settings) {
    return {settings.windowLeft / twipsPerPixel, settings.windowTop / twipsPerPixel,
            settings.windowWidth / twipsPerPixel, settings.windowHeight / twipsPerPixel};
}
} // namespace

// The place is stored and restored as the window's inside (its client area): the frame the
// window system adds is not known before the window shows, so a stored outer size would
// grow by the frame on every start.
void TableWindow::restoreWindowPlace() {
    const SettingsRecord& settings = program.settings;
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    if (settings.keepWindowSize == 1 && settings.windowWidth > 0 && settings.windowHeight > 0) {
        const QRect saved = twipsToPixels(settings);
        setGeometry(saved);
        if (settings.windowState == windowStateMaximized || saved.width() > screen.width() ||
            saved.height() > screen.height())
            setWindowState(Qt::WindowMaximized);
        else if (settings.windowState == windowStateMinimized)
            setWindowState(Qt::WindowMinimized);
    }
    if (settings.startMaximized == 1)
        setWindowState(Qt::WindowMaximized);
}

void TableWindow::saveOnClosing(bool clampNegativePlace) {
    // Every file that could not be written is named in one message; the program ends anyway.
    const WriteFailureBatch oneMessage;
    SettingsRecord& settings = program.settings;
    if (settings.keepWindowSize == 1 || program.castingNamesChanged) {
        const QRect place = isMaximized() || isMinimized() ? normalGeometry() : geometry();
        const int left = clampNegativePlace ? std::max(0, place.x()) : place.x();
        const int top = clampNegativePlace ? std::max(0, place.y()) : place.y();
        settings.windowLeft = left * twipsPerPixel;
        settings.windowTop = top * twipsPerPixel;
        settings.windowWidth = place.width() * twipsPerPixel;
        settings.windowHeight = place.height() * twipsPerPixel;
        settings.windowState = isMinimized()   ? windowStateMinimized
                               : isMaximized() ? windowStateMaximized
                                               : windowStateNormal;
        saveSettings(settings);
    }
    if (settings.saveHistory == 1)
        saveHistory(program.history);
    toolWindows->keepPlaces();
}

// The editors' edits are settled before anything ends, and the card editor keeps its
// captions.
bool TableWindow::closeEditorsBeforeExit() {
    CardEditor* cards = cardEditor();
    return closeCastingEditors() && (!cards || cards->close());
}

void TableWindow::closeEvent(QCloseEvent* event) {
    if (!closingSaved && !closeEditorsBeforeExit()) {
        event->ignore();
        return;
    }
    engine_->close();
    if (!closingSaved)
        saveOnClosing(true);
    event->accept();
}

void TableWindow::exitProgram() {
    if (!closeEditorsBeforeExit())
        return;
    engine_->close();
    saveOnClosing(false);
    closingSaved = true;
    showDefaultPointer();
    close();
}

} // namespace vellorin
