// What the basic settings change reaches the table window at once: the colours show on every
// window, and what they save reaches the bars, the lists and the picture deck. A renamed slot
// is followed by every window that shows it.
#include "datafiles/ProgramData.h"
#include "editors/BasicSettingsWindow.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingListWindow.h"
#include "engine/CastingEngine.h"
#include "results/ResultListWindow.h"
#include "shell/CastingBar.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"

namespace vellorin {

void TableWindow::showColoursEverywhere() {
    applyColours();
    if (CastingListWindow* list = castingList())
        list->applyColours();
    if (ResultListWindow* list = resultList())
        list->applyColours();
    if (CastingDescriptionWindow* description = castingDescription())
        description->applyColours();
}

// Saving the basic settings brings back the default picture deck, as a start does; the
// empty table shows its message as it now reads, in its font.
void TableWindow::takeAppliedSettings() {
    castingBar->showRegistryNames();
    table->followZoomSetting();
    if (engine_->currentSlot() == 0)
        table->showStartupMessage(program.settings.tableTitle);
    if (CastingListWindow* list = castingList())
        list->showPageNames();
    showColoursEverywhere();
    if (table->usePictureDeck(program.settings.defaultImageDeck))
        engine_->showSpecialFacesAgain();
    castingBar->update();
    commandBar->update();
}

// The registry takes the name, saved with the settings at exit, and every window that shows
// the slot follows.
void TableWindow::nameSlot(int slot, const QString& name) {
    program.settings.castingNames[slot] = name;
    program.castingNamesChanged = true;
    if (const int button = castingBar->buttonOf(slot)) {
        castingBar->showName(button, name);
        if (CastingListWindow* list = castingList())
            list->showName(button, name);
    }
    if (BasicSettingsWindow* settings = basicSettings())
        settings->castingRenamed(slot, name);
}

} // namespace vellorin
