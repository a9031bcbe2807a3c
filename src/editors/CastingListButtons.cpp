// The handlers of the casting list's buttons: the pages, the names, renaming in place and
// "閉じる".
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "editors/CastingListWindow.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"

namespace vellorin {

// Each lambda captures its button's index, so one handler per kind serves all five page buttons
// and the fifty name buttons, indexed from 1.
void CastingListWindow::connectControls() {
    for (int i = 0; i < 5; ++i) {
        connect(pageButtons[i], &LabelButton::pressed, this, [this, i] { pagePressed(i); });
        connect(pageButtons[i], &LabelButton::released, this, [this, i] { pageReleased(i); });
        connect(pageButtons[i], &LabelButton::clicked, this, [this, i] { pageClicked(i); });
    }
    for (int p = 1; p <= 50; ++p) {
        connect(nameButtons[p], &LabelButton::pressed, this,
                [this, p](Qt::MouseButton button) { namePressed(p, button); });
        connect(nameButtons[p], &LabelButton::released, this,
                [this, p](Qt::MouseButton button) { nameReleased(p, button); });
    }
    connect(closeButton, &LabelButton::pressed, this, [this] {
        drawBevel(BevelPlace::WindowBar, bottomBar, closeButton, BevelLook::Pressed);
        closeButton->showSelectedLook(true);
    });
    connect(closeButton, &LabelButton::released, this, [this] {
        drawBevel(BevelPlace::WindowBar, bottomBar, closeButton, BevelLook::Raised);
        closeButton->showSelectedLook(false);
    });
    connect(closeButton, &LabelButton::clicked, this, &CastingListWindow::closeClicked);
    connect(renameBox, &RenameBox::accepted, this, &CastingListWindow::finishRenaming);
}

void CastingListWindow::pagePressed(int page) {
    // A rename in progress is hidden before the page can change, because finishRenaming stores the
    // name under the slot of whatever page is current when the name is accepted.
    renameBox->hide();
    drawBevel(BevelPlace::WindowBar, pageBar, pageButtons[page], BevelLook::Pressed);
    pageButtons[page]->showSelectedLook(true);
}

void CastingListWindow::pageReleased(int page) {
    drawBevel(BevelPlace::WindowBar, pageBar, pageButtons[page], BevelLook::Raised);
    pageButtons[page]->showSelectedLook(false);
}

// The table window's bar follows the page too: its buttons load the slots of the page, so
// they must not go on showing the names of another.
void CastingListWindow::pageClicked(int page) {
    program.castingPage = page;
    showPageNames();
    emit pageChanged();
}

void CastingListWindow::namePressed(int button, Qt::MouseButton mouseButton) {
    // A right press opens the rename box over the name instead of choosing it, and renameSlot
    // remembers the button for finishRenaming.
    if (mouseButton == Qt::RightButton) {
        renameSlot = button;
        renameBox->openOver(*nameButtons[button], nameButtons[button]->text());
        return;
    }
    if (mouseButton != Qt::LeftButton)
        return;
    drawBevel(BevelPlace::Window, this, nameButtons[button], BevelLook::Pressed);
    nameButtons[button]->showSelectedLook(true);
    // The press only reports the choice; the casting is chosen on release, which also closes the
    // list.
    emit nameChosen(button);
}

void CastingListWindow::nameReleased(int button, Qt::MouseButton mouseButton) {
    if (mouseButton != Qt::LeftButton)
        return;
    drawBevel(BevelPlace::Window, this, nameButtons[button], BevelLook::Raised);
    emit castingChosen(button);
    close();
}

void CastingListWindow::finishRenaming(const QString& name) {
    // An unchanged name is ignored, so castingNamesChanged is set only when something differs.
    if (name == nameButtons[renameSlot]->text())
        return;
    nameButtons[renameSlot]->setText(name);
    // The button index becomes a slot through the current page, and the name goes into the
    // settings, where showPageNames reads it.
    program.settings.castingNames[slotOnPage(program.castingPage, renameSlot)] = name;
    program.castingNamesChanged = true;
    emit renamed(renameSlot, name);
}

void CastingListWindow::closeClicked() {
    // Closing with this button undoes page browsing: the page returns to the one current when load
    // ran, and the table window's bar follows again.
    program.castingPage = pageAtOpening;
    emit pageChanged();
    close();
}

} // namespace vellorin
