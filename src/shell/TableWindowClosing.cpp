// What the table window keeps when the program ends: its place (when the settings keep it
// or a casting was renamed, which saves the settings too) and the history of results.
#include "datafiles/FileMessages.h"
#include "datafiles/HistoryFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "editors/CardEditor.h"
#include "engine/CastingEngine.h"
#include "platform/MousePointer.h"
#include "shell/TableWindow.h"
#include "shell/TableWindowPlace.h"

#include <QCloseEvent>

namespace vellorin {

void TableWindow::saveOnClosing(bool clampNegativePlace) {
    // Every file that could not be written is named in one message; the program ends anyway.
    const WriteFailureBatch oneMessage;
    SettingsRecord& settings = program.settings;
    if (settings.keepWindowSize == 1 || program.castingNamesChanged) {
        storeTableWindowPlace(*this, settings, clampNegativePlace);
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
