// The handlers of the casting list's buttons: the pages, the names, renaming in place and
// "閉じる".
#include "editors/CastingList.h"
#include "editors/MENU_P.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/LabelButton.h"

#include <QLineEdit>

namespace vellorin {

// Each lambda captures its button's index, so one handler serves every button of a row. The name
// buttons also pass on which mouse button was used.
void MENU_P::connectControls() {
    for (int i = 0; i < 5; ++i) {
        connect(Label2[i], &LabelButton::pressed, this, [this, i] { pagePressed(i); });
        connect(Label2[i], &LabelButton::released, this, [this, i] { pageReleased(i); });
        connect(Label2[i], &LabelButton::clicked, this, [this, i] { pageClicked(i); });
    }
    for (int p = 1; p <= 50; ++p) {
        connect(Label1[p], &LabelButton::pressed, this,
                [this, p](Qt::MouseButton button) { namePressed(p, button); });
        connect(Label1[p], &LabelButton::released, this,
                [this, p](Qt::MouseButton button) { nameReleased(p, button); });
    }
    connect(Label4, &LabelButton::pressed, this, &MENU_P::closePressed);
    connect(Label4, &LabelButton::released, this, &MENU_P::closeReleased);
    connect(Label4, &LabelButton::clicked, this, &MENU_P::closeClicked);
    connect(Text1, &QLineEdit::returnPressed, this, &MENU_P::finishRenaming);
}

void MENU_P::pagePressed(int page) {
    // Pressing a page hides the rename box and drops any unsaved text in it.
    Text1->hide();
    BEV_TW(bevelPressed, Picture2, Label2[page], 0);
    Label2[page]->showSelectedLook(true);
}

void MENU_P::pageReleased(int page) {
    BEV_TW(bevelRaised, Picture2, Label2[page], 0);
    Label2[page]->showSelectedLook(false);
}

// The main window's bar follows the page too: its buttons load the slots of castingPage,
// so they must not go on showing the names of another page.
void MENU_P::pageClicked(int page) {
    // castingPage is stored as a 16-bit integer. The page index is 0 to 4, so it fits.
    program().castingPage = static_cast<std::int16_t>(page);
    showPageNames();
    table.refreshCastingBarCaptions();
}

void MENU_P::namePressed(int p, Qt::MouseButton button) {
    // A right press puts the line edit over that name, with the name's text and keyboard focus.
    // renameSlot records which slot finishRenaming will write when Return is pressed.
    if (button == Qt::RightButton) {
        renameSlot = p;
        Text1->setGeometry(Label1[p]->geometry());
        Text1->setText(Label1[p]->text());
        Text1->show();
        Text1->raise();
        Text1->setFocus();
        return;
    }
    // Only right and left presses do anything.
    if (button != Qt::LeftButton)
        return;
    BEV_C(bevelPressed, this, Label1[p], 0);
    Label1[p]->showSelectedLook(true);
    // The main window's bar shows the chosen name in the row that holds it.
    table.refreshCastingBarCaptions();
    BEV_BAR(bevelRaised, table.Picture2, table.Label1[p], 0);
    // (p - 1) / 5 is the bar row that holds slot p. For example, slots 1 to 5 give 0, slots 6 to
    // 10 give 1, and slot 50 gives 9.
    table.showCastingBarPage((p - 1) / 5);
}

void MENU_P::nameReleased(int p, Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    BEV_C(bevelRaised, this, Label1[p], 0);
    // On release the chosen casting is loaded, its bar button gets a raised bevel again, and the
    // list closes.
    START_CASTING(table, p);
    BEV_BAR(bevelRaised, table.Picture2, table.Label1[p], 0);
    close();
}

void MENU_P::finishRenaming() {
    const QString name = Text1->text();
    // An unchanged name writes nothing, so castingNamesChanged keeps its value.
    if (name != Label1[renameSlot]->text()) {
        Label1[renameSlot]->setText(name);
        table.Label1[renameSlot]->setText(name);
        ProgramState& state = program();
        // The index matches showPageNames. For example, page 1, slot 3 writes castingNames[53].
        state.settings.castingNames[50 * state.castingPage + renameSlot] = name;
        state.castingNamesChanged = 1;
    }
    Text1->hide();
}

void MENU_P::closePressed() {
    BEV_TW(bevelPressed, Picture3, Label4, 0);
    Label4->showSelectedLook(true);
}

void MENU_P::closeReleased() {
    BEV_TW(bevelRaised, Picture3, Label4, 0);
    Label4->showSelectedLook(false);
}

void MENU_P::closeClicked() {
    // Closing with this button restores the page at opening, so clicking page buttons only
    // browses. Closing through the window frame reaches only closeEvent, which keeps the current
    // page.
    program().castingPage = static_cast<std::int16_t>(pageAtOpening);
    table.refreshCastingBarCaptions();
    close();
}

} // namespace vellorin
