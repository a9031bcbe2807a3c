// The handlers of the main window's two bars: casting buttons, renaming in place and the
// commands.
#include "editors/CastingList.h"
#include "engine/Interpreter.h"
#include "shell/MAIN_P.h"
#include "shell/help/HelpWindow.h"
#include "shell/platform/Messages.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/CardImages.h"
#include "table/LabelButton.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace vellorin {

// The right button opens the rename box over the button and remembers its slot. The left button
// starts that casting unless a card is moving or Timer1 is running. Any other button is ignored.
void MAIN_P::castingButtonPressed(int index, Qt::MouseButton button) {
    LabelButton* castingButton = Label1[index];
    if (button == Qt::RightButton) {
        Text1->setGeometry(castingButton->geometry());
        Text1->setText(castingButton->text());
        renameSlot = index;
        Text1->show();
        Text1->setFocus();
        return;
    }
    if (button != Qt::LeftButton)
        return;
    const EngineState& engine = program().engine;
    if (engine.cardMoving == 1 || Timer1->isActive())
        return;
    closeCastingList();
    START_CASTING(*this, index);
    Text1->hide();
}

// Both bars are raised when the pointer enters them; the command bar is also raised when pressed.
// The filter never consumes the event.
bool MAIN_P::eventFilter(QObject* watched, QEvent* event) {
    const bool pointed = event->type() == QEvent::Enter;
    const bool pressed = event->type() == QEvent::MouseButtonPress && watched == Picture3;
    if ((watched == Picture2 || watched == Picture3) && (pointed || pressed))
        static_cast<QWidget*>(watched)->raise();
    return QWidget::eventFilter(watched, event);
}

void MAIN_P::finishRenaming() {
    LabelButton* castingButton = Label1[renameSlot];
    // A change is kept only for slot 1..50 when the text differs. The name is stored at 50 ×
    // castingPage + slot, the mapping refreshCastingBarCaptions reads, and castingNamesChanged
    // makes saveOnClosing save the settings.
    if (renameSlot >= 1 && renameSlot <= 50 && Text1->text() != castingButton->text()) {
        castingButton->setText(Text1->text());
        ProgramState& state = program();
        state.settings.castingNames[50 * state.castingPage + renameSlot] = Text1->text();
        state.castingNamesChanged = 1;
        castingListRenamed(renameSlot, Text1->text());
    }
    Text1->hide();
}

void MAIN_P::commandPressed(int index) {
    Text1->hide();
    // The start button draws its own bevel through drawStartButton, so it skips the pressed bevel
    // below.
    if (index == 2) {
        startOrAdvance();
        return;
    }
    BEV_BAR(bevelPressed, Picture3, Label2[index], 0);
    // Help alone shows the selected look while it is held.
    if (index == 4)
        Label2[index]->showSelectedLook(true);
    runCommand(index);
}

void MAIN_P::commandReleased(int index) {
    if (index == 2)
        return;
    if (index == 4)
        Label2[index]->showSelectedLook(false);
    // The set may have changed while the command ran, so a hidden button is not redrawn.
    if (Label2[index]->isVisible())
        BEV_BAR(bevelRaised, Picture3, Label2[index], 0);
}

void MAIN_P::runCommand(int index) {
    switch (index) {
    case 0:
        exitProgram();
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        SELECT_PICTURE_DECK(*this, index - 10);
        break;
    case 4:
        OPEN_HELP(this);
        break;
    case 7:
    case 8:
        // The casting's settings and operations need a casting on the table.
        if (program().engine.currentCasting == 0)
            Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        break;
    default:
        // The windows of the other commands open from here once they exist.
        break;
    }
}

void MAIN_P::startOrAdvance() {
    const EngineState& engine = program().engine;
    // Nothing happens without a current casting, without a loaded casting, or while a card is
    // moving. startPending then chooses between the first step and the next one.
    if (engine.currentCasting == 0 || program().casting.castingLoaded == 0 ||
        engine.cardMoving == 1)
        return;
    Label2[2]->showSelectedLook(true);
    drawStartButton(bevelPressed);
    if (engine.startPending == 1)
        START_STEP(*this);
    else
        NEXT_STEP(*this);
}

} // namespace vellorin
