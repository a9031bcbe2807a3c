// The casting editors' shared casting: the table window makes it when the first editor of the
// current casting opens and lets it go when the last one closes. While nothing is pending it
// follows the file: it is read again as an editor opens and as the registry replaces the
// file. A casting saved by the operation editor is chosen again, so that the table is ready
// to start it. The description window writes its texts into the same casting, but leaves a
// reading on the table alone.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingEditSession.h"
#include "editors/CastingSettingsWindow.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "platform/Detached.h"
#include "platform/Messages.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"

namespace vellorin {

// The editors start from the file as it is stored, unless one of them holds edits.
CastingEditSession& TableWindow::castingEditSession() {
    if (!editSession)
        makeCastingEditSession(engine_->currentSlot()).readFromFile();
    else if (!castingEditsPending())
        readEditedCastingAgain();
    return *editSession;
}

CastingEditSession& TableWindow::makeCastingEditSession(int slot) {
    editSession =
        std::make_unique<CastingEditSession>(program, slot, Casting{}, table->tableSize());
    editSession->measureTableWith([this] { return table->tableSize(); });
    return *editSession;
}

bool TableWindow::castingEditorsOpen() const {
    return castingSettingsWindow || operationEditorWindow || descriptionWindow;
}

bool TableWindow::castingEditsPending() const {
    if (!editSession)
        return false;
    return editSession->applied() ||
           (castingSettingsWindow && castingSettingsWindow->hasUnsavedEdits()) ||
           (operationEditorWindow && operationEditorWindow->hasUnsavedEdits()) ||
           (descriptionWindow && descriptionWindow->hasUnsavedEdits());
}

// Every open editor shows the casting as the file now holds it; whatever they held is gone.
void TableWindow::readEditedCastingAgain() {
    editSession->readFromFile();
    if (castingSettingsWindow) {
        castingSettingsWindow->showCasting();
        beginLayoutEditing(*editSession);
    }
    if (operationEditorWindow)
        operationEditorWindow->showCasting();
    if (descriptionWindow)
        descriptionWindow->describe(editSession.get());
}

// The registry copied a file over the slot being edited, or deleted it. Edits pending are
// the user's to keep (a later save writes them over the new file) or to drop.
void TableWindow::castingFileReplaced(int slot) {
    if (!editSession || editSession->slot() != slot || !castingEditorsOpen())
        return;
    if (castingEditsPending() &&
        !Messages::current().askYesNo(
            editSession->title() + newLine +
            QStringLiteral("このキャスティングのファイルが基本設定で置き換えられました。") +
            newLine + QStringLiteral("編集中の変更を破棄して、ファイルから読み込み直しますか？")))
        return;
    readEditedCastingAgain();
}

void TableWindow::releaseCastingEditSession() {
    if (!castingEditorsOpen())
        editSession.reset();
}

// The table takes the casting as the editors left it, ready to start: as its file holds it
// now, since the editors settle what they hold before they hand the table back. A file the
// program refused is not read again, which would say so again.
void TableWindow::chooseEditedCasting() {
    if (!editSession)
        return;
    const int slot = editSession->slot();
    if (editSession->origin() != CastingEditSession::Origin::Refused) {
        chooseSlot(slot);
        return;
    }
    startDetached(engine_->chooseCasting(slot, {CastingRead::Status::Refused, Casting{}}),
                  QStringLiteral("Choosing the edited casting %1").arg(slot));
}

void TableWindow::openOperationEditor() {
    OperationEditor* editor = toolWindows->openOnce(
        operationEditorWindow, commandButton(Command::OperationEditor),
        [this]() -> OperationEditor* {
            // The operations belong to a casting on the table.
            if (engine_->currentSlot() == 0) {
                Messages::current().showOk(
                    QStringLiteral("キャスティングを先に読み込んで下さい。"));
                return nullptr;
            }
            return new OperationEditor(castingEditSession(), program.settings, this);
        });
    if (!editor)
        return;
    connect(editor, &OperationEditor::backgroundPreviewRequested, table,
            &TableWidget::showBackgroundStretched);
    connect(editor, &OperationEditor::castingSaved, this, [this] {
        if (!layoutEditing)
            chooseEditedCasting();
    });
    connect(editor, &ToolWindow::closed, this, &TableWindow::releaseCastingEditSession);
    editor->open();
}

CastingDescriptionWindow* TableWindow::castingDescription() const {
    return descriptionWindow;
}

void TableWindow::showCastingDescription() {
    CastingDescriptionWindow* window = toolWindows->openOnce(
        descriptionWindow, commandButton(Command::CastingDescription), [this] {
            return new CastingDescriptionWindow(program, this, castingBar->backgroundPicture(),
                                                commandBar->backgroundPicture());
        });
    if (!window)
        return;
    connect(window, &ToolWindow::closed, this, &TableWindow::releaseCastingEditSession);
    window->describe(engine_->currentSlot() != 0 ? &castingEditSession() : nullptr);
    window->show();
}

// The other editors of the casting before were closed as it was chosen; the description
// window stays and takes the new casting.
void TableWindow::describeChosenCasting(int slot, CastingRead read) {
    CastingDescriptionWindow* window = castingDescription();
    if (!window)
        return;
    CastingEditSession& session = makeCastingEditSession(slot);
    session.take(std::move(read));
    window->describe(&session);
}

} // namespace vellorin
