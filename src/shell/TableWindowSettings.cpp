// The basic settings window as the table window opens it: one at most, its command marked
// while it is open; the colours it changes show at once on every window, and what it saves
// reaches the bars, the lists and the picture deck.
#include "datafiles/ProgramData.h"
#include "editors/BasicSettingsWindow.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingListWindow.h"
#include "engine/CastingEngine.h"
#include "platform/MousePointer.h"
#include "results/ResultListWindow.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"

namespace vellorin {

BasicSettingsWindow* TableWindow::basicSettings() const {
    return basicSettingsWindow;
}

void TableWindow::openBasicSettings() {
    BasicSettingsWindow* settings =
        toolWindows->openOnce(basicSettingsWindow, commandButton(Command::BasicSettings), [this] {
            showHourglass();
            return new BasicSettingsWindow(program, this);
        });
    if (!settings)
        return;
    connect(settings, &BasicSettingsWindow::coloursChanged, this,
            &TableWindow::showColoursEverywhere);
    connect(settings, &BasicSettingsWindow::settingsApplied, this,
            &TableWindow::takeAppliedSettings);
    connect(settings, &BasicSettingsWindow::castingFileReplaced, this,
            &TableWindow::castingFileReplaced);
    settings->load();
}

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
    refreshCastingBarCaptions();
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
    if (const int button = castingButtonOf(slot)) {
        castingButtons[button]->setText(name);
        if (CastingListWindow* list = castingList())
            list->showName(button, name);
    }
    if (BasicSettingsWindow* settings = basicSettings())
        settings->castingRenamed(slot, name);
}

} // namespace vellorin
