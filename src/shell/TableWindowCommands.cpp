// What the table window does as its bars are pressed: a casting chosen on the casting bar
// is read and laid out, a command of the command bar runs.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/TableGeometry.h"
#include "engine/CastingEngine.h"
#include "platform/Detached.h"
#include "platform/Messages.h"
#include "shell/CastingBar.h"
#include "shell/CastingEditors.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"

namespace vellorin {

void TableWindow::runCommand(Command command) {
    castingBar->closeRenameBox();
    switch (command) {
    case Command::Start:
        engine_->startOrAdvance();
        break;
    case Command::Exit:
        exitProgram();
        break;
    case Command::ResultList:
        openResultList();
        break;
    case Command::Help:
        openHelp();
        break;
    case Command::Version:
        openVersionWindow();
        break;
    case Command::BasicSettings:
        openBasicSettings();
        break;
    case Command::CastingSettings:
        // The casting's settings need a casting on the table.
        if (engine_->currentSlot() == 0)
            Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        else
            openCastingSettings();
        break;
    case Command::OperationEditor:
        openOperationEditor();
        break;
    case Command::CastingDescription:
        showCastingDescription();
        break;
    case Command::CardEditor:
        openCardEditor();
        break;
    default: {
        const int deck = static_cast<int>(command) - static_cast<int>(Command::FirstDeck);
        if (deck >= 0 && table->selectPictureDeck(deck))
            engine_->showSpecialFacesAgain();
        break;
    }
    }
}

void TableWindow::castingPressed(int button) {
    // A casting is not chosen while cards move or a timed shuffle whirls.
    if (engine_->cardsMoving() || engine_->automaticWhirlRunning())
        return;
    // The casting being made is settled first.
    if (!closeCastingEditors())
        return;
    closeCastingList();
    chooseCasting(button);
    castingBar->closeRenameBox();
}

// The casting is read once, for the table and for the description window.
void TableWindow::chooseCasting(int button) {
    const int slot = castingBar->slotOf(button);
    CastingRead read = chooseSlot(slot);
    // A choice while another casting is laid out only stops the laying out.
    if (engine_->currentSlot() == slot)
        editors->describeChosen(slot, std::move(read));
}

CastingRead TableWindow::chooseSlot(int slot) {
    CastingRead read = loadCasting(slot, program.settings, table->tableSize());
    fitTableTo(read);
    startDetached(engine_->chooseCasting(slot, read),
                  QStringLiteral("Choosing casting %1").arg(slot));
    return read;
}

// The casting was read for the table as it was; a zoom fitted to it changes the table's size
// in its own pixels, and a casting kept centred moves with the table's centre.
void TableWindow::fitTableTo(CastingRead& read) {
    if (read.status != CastingRead::Status::Read)
        return;
    const TableGeometry before = measureTable(table->tableSize());
    table->fitCasting(read.casting.savedTableSize);
    const TableGeometry after = measureTable(table->tableSize());
    if (program.settings.autoAdjustPositions == 1)
        moveCastingBy(read.casting, QPoint(after.tableCentreX - before.tableCentreX,
                                           after.tableCentreY - before.tableCentreY));
}

} // namespace vellorin
