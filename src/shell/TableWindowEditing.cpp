// The casting editors' shared casting: the table window makes it when the first editor of the
// current casting opens and lets it go when the last one closes; a casting saved by the
// operation editor is chosen again, so that the table is ready to start it. The description
// window writes its texts into the same casting, but leaves a reading on the table alone.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "editors/CastingDescriptionWindow.h"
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
    // The editors start from the file as it is stored.
    const int slot = engine_->currentSlot();
    return makeCastingEditSession(slot, loadCasting(slot, program.settings, table->tableSize()));
}

// A slot without a casting file starts a new casting of runes.
CastingEditSession& TableWindow::makeCastingEditSession(int slot, CastingRead read) {
    const bool stored = read.status == CastingRead::Status::Read;
    if (!stored) {
        read.casting = Casting{};
        read.casting.deckKind = DeckKind::Rune;
    }
    editSession = std::make_unique<CastingEditSession>(
        program, slot, std::move(read.casting), table->tableSize(),
        stored ? CastingEditSession::Origin::Stored : CastingEditSession::Origin::New);
    return *editSession;
}

bool TableWindow::castingEditorsOpen() const {
    return (castingSettingsWindow && castingSettingsWindow->isVisible()) ||
           (operationEditorWindow && operationEditorWindow->isVisible()) || castingDescription();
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
    connect(editor, &OperationEditor::castingSaved, this, [this] {
        if (!layoutEditing)
            chooseEditedCasting();
    });
    connect(editor, &OperationEditor::closed, this, [this, button] {
        button->showSelectedLook(false);
        operationEditorWindow.clear();
        releaseCastingEditSession();
    });
    editor->open();
}

// A closed window lingers until it is deleted; it no longer counts as open.
CastingDescriptionWindow* TableWindow::castingDescription() const {
    return descriptionWindow && descriptionWindow->isVisible() ? descriptionWindow.data() : nullptr;
}

void TableWindow::showCastingDescription() {
    if (CastingDescriptionWindow* window = castingDescription()) {
        bringForward(*window);
        return;
    }
    auto* window = new CastingDescriptionWindow(program, this, castingBar->backgroundPicture(),
                                                commandBar->backgroundPicture());
    descriptionWindow = window;
    LabelButton* button = commandButton(Command::CastingDescription);
    button->showSelectedLook(true);
    connect(window, &CastingDescriptionWindow::closed, this, [this, button] {
        button->showSelectedLook(false);
        descriptionWindow.clear();
        releaseCastingEditSession();
    });
    window->describe(engine_->currentSlot() != 0 ? &castingEditSession() : nullptr);
    window->show();
}

// The other editors of the casting before were closed as it was chosen; the description
// window stays and takes the new casting.
void TableWindow::describeChosenCasting(int slot, CastingRead read) {
    CastingDescriptionWindow* window = castingDescription();
    if (!window)
        return;
    editSession.reset();
    window->describe(&makeCastingEditSession(slot, std::move(read)));
}

} // namespace vellorin
