// The start button and the casting buttons as the engine drives them.
#include "shell/TableWindow.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/LabelButton.h"

namespace vellorin {

namespace {
bool isCastingButton(int button) {
    return button >= 1 && button <= 50;
}
} // namespace

void TableWindow::setStartCaption(const QString& caption) {
    startButton()->setText(caption);
}

// The start button shows only in the first command set; its bevel is drawn there only.
void TableWindow::showStartButtonPressed() {
    if (commandSet_ == 0)
        drawBarBevel(commandBar, startButton(), BevelLook::Pressed);
}

void TableWindow::showStartButtonRaised() {
    if (commandSet_ == 0)
        drawBarBevel(commandBar, startButton(), BevelLook::Raised);
}

void TableWindow::showStartButtonSelected(bool selected) {
    startButton()->showSelectedLook(selected);
}

void TableWindow::showCastingButtonPressed(int button) {
    if (isCastingButton(button))
        drawBarBevel(castingBar, castingButtons[button], BevelLook::Pressed);
}

void TableWindow::showCastingButtonRaised(int button) {
    if (isCastingButton(button))
        drawBarBevel(castingBar, castingButtons[button], BevelLook::Raised);
}

void TableWindow::showChosenCastingButton(int button) {
    for (int i = 1; i <= 50; ++i)
        castingButtons[i]->showSelectedLook(i == button);
}

} // namespace vellorin
