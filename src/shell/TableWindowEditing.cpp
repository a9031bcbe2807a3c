// Making a casting on the table: the casting settings window opens the table's layout
// editing, the arranging bars take the place of the casting and command bars, and closing
// the window gives the table back to the castings. A casting saved by the operation editor
// is chosen again, so that the table is ready to start it.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "editors/CastingEditSession.h"
#include "editors/CastingSettingsWindow.h"
#include "engine/CastingEngine.h"
#include "platform/Detached.h"
#include "shell/ArrangingBars.h"
#include "shell/BarLooks.h"
#include "shell/CastingBar.h"
#include "shell/CastingEditors.h"
#include "shell/TableWindow.h"

namespace vellorin {

// The table belongs to the casting being made: nothing runs, the bars give way to the
// arranging toolbar and the card-number panel.
void TableWindow::beginLayoutEditing(CastingEditSession& session) {
    engine_->stopForEditing();
    layoutEditing = true;
    castingBar->closeRenameBox();
    castingBar->hide();
    commandBar->hide();
    arrangingBars->begin(session.casting(),
                         session.isNew() ? LayoutEditor::Start::Anew
                                         : LayoutEditor::Start::AsStored,
                         barLooks(program.settings), castingBar->backgroundPicture(),
                         commandBar->backgroundPicture());
}

void TableWindow::endLayoutEditing() {
    editors->settingsWindow() = nullptr;
    arrangingBars->end();
    layoutEditing = false;
    arrangingBars->hide();
    castingBar->show();
    commandBar->show();
    // The command was pressed on a bar that its window then hid, so its release drew nothing.
    commandBar->showRaised(Command::CastingSettings);
    // The table shows the casting as the editors left it, ready to start; a slot that is
    // still without a casting says so again.
    if (editors->current())
        chooseEditedCasting();
    else
        chooseSlot(engine_->currentSlot());
    editors->release();
}

bool TableWindow::closeCastingEditors() {
    return editors->closeAll();
}

// The table takes the casting as the editors left it, ready to start: as its file holds it
// now, since the editors settle what they hold before they hand the table back. A file the
// program refused is not read again, which would say so again.
void TableWindow::chooseEditedCasting() {
    const CastingEditSession* session = editors->current();
    if (!session)
        return;
    const int slot = session->slot();
    if (session->origin() != CastingEditSession::Origin::Refused) {
        chooseSlot(slot);
        return;
    }
    startDetached(engine_->chooseCasting(slot, {CastingRead::Status::Refused, Casting{}}),
                  QStringLiteral("Choosing the edited casting %1").arg(slot));
}

} // namespace vellorin
