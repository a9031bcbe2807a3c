#include "shell/CastingEditors.h"

#include "datafiles/CastingFile.h"
#include "datafiles/RecordText.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingEditSession.h"
#include "editors/CastingSettingsWindow.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "platform/Messages.h"
#include "table/TableWidget.h"

namespace vellorin {

CastingEditors::CastingEditors(ProgramData& program, const TableWidget& table,
                               const CastingEngine& engine, QObject* parent)
    : QObject(parent), program(program), table(table), engine(engine) {}

CastingEditors::~CastingEditors() = default;

// The editors start from the file as it is stored, unless one of them holds edits.
CastingEditSession& CastingEditors::session() {
    if (!session_)
        startSession(engine.currentSlot()).readFromFile();
    else if (!editsPending())
        readAgain();
    return *session_;
}

CastingEditSession& CastingEditors::startSession(int slot) {
    session_ = std::make_unique<CastingEditSession>(program, slot, Casting{}, table.tableSize());
    session_->measureTableWith([this] { return table.tableSize(); });
    return *session_;
}

void CastingEditors::release() {
    if (!anyOpen())
        session_.reset();
}

bool CastingEditors::anyOpen() const {
    return settingsWindow_ || operationEditor_ || description_;
}

bool CastingEditors::editsPending() const {
    if (!session_)
        return false;
    return session_->applied() || (settingsWindow_ && settingsWindow_->hasUnsavedEdits()) ||
           (operationEditor_ && operationEditor_->hasUnsavedEdits()) ||
           (description_ && description_->hasUnsavedEdits());
}

// Every open editor shows the casting as the file now holds it; whatever they held is gone.
void CastingEditors::readAgain() {
    session_->readFromFile();
    if (settingsWindow_) {
        settingsWindow_->showCasting();
        emit layoutReadAgain(*session_);
    }
    if (operationEditor_)
        operationEditor_->showCasting();
    if (description_)
        description_->describe(session_.get());
}

// Edits pending are the user's to keep (a later save writes them over the new file) or to
// drop.
void CastingEditors::fileReplaced(int slot) {
    if (!session_ || session_->slot() != slot || !anyOpen())
        return;
    if (editsPending() &&
        !Messages::current().askYesNo(
            session_->title() + newLine +
            QStringLiteral("このキャスティングのファイルが基本設定で置き換えられました。") +
            newLine + QStringLiteral("編集中の変更を破棄して、ファイルから読み込み直しますか？")))
        return;
    readAgain();
}

// The other editors of the casting before were closed as it was chosen; the description
// window stays and takes the new casting.
void CastingEditors::describeChosen(int slot, CastingRead read) {
    if (!description_)
        return;
    CastingEditSession& session = startSession(slot);
    session.take(std::move(read));
    description_->describe(&session);
}

bool CastingEditors::closeAll() {
    for (ToolWindow* editor : {static_cast<ToolWindow*>(settingsWindow_.data()),
                               static_cast<ToolWindow*>(operationEditor_.data())})
        if (editor && !editor->close())
            return false;
    return !description_ || description_->settleEdits();
}

} // namespace vellorin
