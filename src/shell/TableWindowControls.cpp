// The start button and the casting buttons as the engine drives them.
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "shell/TableWindow.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"

namespace vellorin {

int TableWindow::castingButtonOf(int slot) const {
    return placeOnPage(program.castingPage, slot);
}

int TableWindow::slotOfCastingButton(int button) const {
    return slotOnPage(program.castingPage, button);
}

void TableWindow::setStartCaption(const QString& caption) {
    startButton()->setText(caption);
}

// The start button shows only in the first command set; its bevel is drawn there only.
void TableWindow::showStartButtonPressed() {
    if (commandSet_ == 0)
        drawBevel(BevelPlace::Bar, commandBar, startButton(), BevelLook::Pressed);
}

void TableWindow::showStartButtonRaised() {
    if (commandSet_ == 0)
        drawBevel(BevelPlace::Bar, commandBar, startButton(), BevelLook::Raised);
}

void TableWindow::showStartButtonSelected(bool selected) {
    startButton()->showSelectedLook(selected);
}

void TableWindow::showCastingPressed(int slot) {
    if (const int button = castingButtonOf(slot))
        drawBevel(BevelPlace::Bar, castingBar, castingButtons[button], BevelLook::Pressed);
}

void TableWindow::showCastingRaised(int slot) {
    if (const int button = castingButtonOf(slot))
        drawBevel(BevelPlace::Bar, castingBar, castingButtons[button], BevelLook::Raised);
}

void TableWindow::showChosenCasting(int slot) {
    const int chosen = castingButtonOf(slot);
    for (int i = 1; i <= castingsPerPage; ++i)
        castingButtons[i]->showSelectedLook(i == chosen);
}

} // namespace vellorin
