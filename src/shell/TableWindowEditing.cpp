// The casting editors' shared casting: the table window makes it when the first editor of the
// current casting opens and lets it go when the last one closes; a saved casting is chosen
// again, so that the table is ready to start it.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "editors/CastingEditSession.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "platform/Detached.h"
#include "platform/Messages.h"
#include "shell/TableWindow.h"
#include "table/LabelButton.h"
#include "table/TableWidget.h"
#include "table/WindowPlacement.h"

namespace vellorin {

CastingEditSession& TableWindow::castingEditSession() {
    if (editSession)
        return *editSession;
    const int slot = engine_->currentSlot();
    // The editors start from the file as it is stored; a slot without one starts a new
    // casting of runes.
    CastingRead read = loadCasting(slot, program.settings, table->tableSize());
    const bool stored = read.status == CastingRead::Status::Read;
    if (!stored) {
        read.casting = Casting{};
        read.casting.deckKind = DeckKind::Rune;
    }
    editSession = std::make_unique<CastingEditSession>(
        program, slot, std::move(read.casting), table->tableSize(),
        stored ? CastingEditSession::Origin::Stored : CastingEditSession::Origin::New);
    connect(editSession.get(), &CastingEditSession::saved, this, [this] {
        if (!layoutEditing)
            chooseEditedCasting();
    });
    return *editSession;
}

bool TableWindow::castingEditorsOpen() const {
    return (castingSettingsWindow && castingSettingsWindow->isVisible()) ||
           (operationEditorWindow && operationEditorWindow->isVisible());
}

void TableWindow::releaseCastingEditSession() {
    if (!castingEditorsOpen())
        editSession.reset();
}

// The table takes the casting as the editors left it, ready to start.
void TableWindow::chooseEditedCasting() {
    if (!editSession)
        return;
    startDetached(engine_->chooseCasting(editSession->slot(),
                                         {CastingRead::Status::Read, editSession->casting()}),
                  QStringLiteral("Choosing the edited casting %1").arg(editSession->slot()));
}

void TableWindow::openOperationEditor() {
    if (operationEditorWindow) {
        bringForward(*operationEditorWindow);
        return;
    }
    // The operations belong to a casting on the table.
    if (engine_->currentSlot() == 0) {
        Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        return;
    }
    auto* editor = new OperationEditor(castingEditSession(), program.settings, this);
    operationEditorWindow = editor;
    // The command stays marked while its window is open.
    LabelButton* button = commandButton(Command::OperationEditor);
    button->showSelectedLook(true);
    connect(editor, &OperationEditor::backgroundPreviewRequested, table,
            &TableWidget::showBackgroundStretched);
    connect(editor, &OperationEditor::closed, this, [this, button] {
        button->showSelectedLook(false);
        operationEditorWindow.clear();
        releaseCastingEditSession();
    });
    editor->open();
}

} // namespace vellorin
