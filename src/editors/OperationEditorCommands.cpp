// The handlers of the operation editor: building the sequence from the list of every
// operation, the template, the preview of the background and saving.
#include "datafiles/CastingConversion.h"
#include "datafiles/CastingFile.h"
#include "datafiles/SettingsFile.h"
#include "editors/CastingEditSession.h"
#include "editors/OperationEditor.h"
#include "editors/OperationEntries.h"
#include "editors/SavedWord.h"
#include "engine/OperationTable.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace vellorin {

// The list of every operation drives the description on selection and the insert-or-add on a
// double click; each button is paired with its handler.
void OperationEditor::connectControls() {
    connect(operationList, &QListWidget::itemSelectionChanged, this,
            &OperationEditor::showDescription);
    connect(operationList, &QListWidget::itemDoubleClicked, this,
            &OperationEditor::insertOrAddOperation);
    // A null handler stands for closing the window, which connects to QWidget::close instead of a
    // member of this class.
    const std::pair<LabelButton*, void (OperationEditor::*)()> commands[] = {
        {addButton, &OperationEditor::addOperation},
        {insertButton, &OperationEditor::insertOperation},
        {deleteButton, &OperationEditor::deleteOperation},
        {createFromTemplateButton, &OperationEditor::createFromTemplate},
        {saveAsTemplateButton, &OperationEditor::saveAsTemplate},
        {clearButton, &OperationEditor::clearSequence},
        {previewButton, &OperationEditor::previewBackground},
        {saveButton, &OperationEditor::saveClicked},
        {closeButton, nullptr}};
    for (const auto& [button, action] : commands) {
        // Every button gets the bevel that follows its press, then is drawn raised to begin with.
        bevelFollowsPress(button, BevelPlace::Window, this);
        if (action)
            connect(button, &LabelButton::clicked, this, action);
        else
            connect(button, &LabelButton::clicked, this, &QWidget::close);
        drawBevel(BevelPlace::Window, this, button, BevelLook::Raised);
    }
}

// The first selected entry gives the operation by the code it carries; nothing when no entry is
// selected.
std::optional<Operation> OperationEditor::chosenOperation() const {
    const QList<QListWidgetItem*> chosen = operationList->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    return operationOfEntry(*chosen.first());
}

int OperationEditor::selectedSequenceRow() const {
    const QList<QListWidgetItem*> selected = sequenceList->selectedItems();
    // -1 stands for no selected entry, which insert and delete take as nothing to do.
    return selected.isEmpty() ? -1 : sequenceList->row(selected.first());
}

void OperationEditor::showDescription() {
    const std::optional<Operation> chosen = chosenOperation();
    // The description comes from the operation table by code, with the files' line breaks made
    // into line feeds; an empty box when nothing is chosen.
    descriptionBox->setPlainText(chosen ? withLineFeeds(operationDescription(codeOf(*chosen)))
                                        : QString());
}

// Add, insert and the double click do nothing while no operation is chosen.
void OperationEditor::addOperation() {
    if (const std::optional<Operation> chosen = chosenOperation())
        sequenceList->addItem(operationEntry(*chosen));
}

// Insert needs both a chosen operation and a selected sequence entry: the new entry takes the
// selected row, so selecting row 2 puts it at 2 and pushes the old entry to 3.
void OperationEditor::insertOperation() {
    const std::optional<Operation> chosen = chosenOperation();
    const int row = selectedSequenceRow();
    if (chosen && row >= 0)
        sequenceList->insertItem(row, operationEntry(*chosen));
}

// A double click inserts before the selected sequence entry, or adds at the end when none is
// selected.
void OperationEditor::insertOrAddOperation() {
    const std::optional<Operation> chosen = chosenOperation();
    if (!chosen)
        return;
    const int row = selectedSequenceRow();
    if (row >= 0)
        sequenceList->insertItem(row, operationEntry(*chosen));
    else
        sequenceList->addItem(operationEntry(*chosen));
}

// The entry that takes the deleted one's place is selected, or the new last one; none when
// the list became empty.
void OperationEditor::deleteOperation() {
    const int row = selectedSequenceRow();
    if (row < 0)
        return;
    // takeItem removes the entry and hands it over, so it is deleted here.
    delete sequenceList->takeItem(row);
    if (sequenceList->count() == 0) {
        sequenceList->clearSelection();
        return;
    }
    // Example: with 5 entries, deleting row 4 leaves 4 and min(4, 3) selects the new last one;
    // deleting row 1 selects the entry that moved up into row 1.
    sequenceList->setCurrentRow(std::min(row, sequenceList->count() - 1),
                                QItemSelectionModel::ClearAndSelect);
}

void OperationEditor::clearSequence() {
    if (Messages::current().askYesNo(QStringLiteral("操作設定表をクリアします。よろしいですか？")))
        sequenceList->clear();
}

void OperationEditor::createFromTemplate() {
    if (Messages::current().askYesNo(
            QStringLiteral("操作設定表に雛形を作成します。よろしいですか？")))
        showSequence(operationsOfSequenceText(settings.templateSequence, settings.templateCount));
}

void OperationEditor::saveAsTemplate() {
    if (!Messages::current().askYesNo(
            QStringLiteral("現在の操作設定表を雛形として保存します。よろしいですか？")))
        return;
    const std::vector<Operation> operations = shownSequence();
    // The template is kept as a count and a sequence text; the count is narrowed to 16 bits.
    settings.templateCount = static_cast<std::int16_t>(operations.size());
    settings.templateSequence = operationSequenceText(operations);
    // The settings are written at once, apart from any save of the casting.
    saveSettings(settings);
}

void OperationEditor::previewBackground() {
    // Combo index 0 is background 1, so indices 0..9 ask for 1..10.
    emit backgroundPreviewRequested(backgroundChoice->currentIndex() + 1);
}

void OperationEditor::saveClicked() {
    // The result is dropped here; a failed write leaves savedPart as it was, so the edits still
    // count as unsaved.
    save();
}

bool OperationEditor::save() {
    // The hourglass stays up while the session writes and is replaced on either outcome.
    showHourglass();
    // The part is taken once, so what is written and what becomes savedPart are the same values.
    const EditedPart part = shownPart();
    // A change-forbidden casting is not written, which the session says.
    const bool written = session.saveWith([&part](Casting& casting) {
        // Each field of the editor's part replaces the casting's own; the rest of the casting
        // stays as the session holds it.
        casting.operations = part.operations;
        casting.message = part.message;
        casting.messageShownAtChoice = part.messageShown;
        casting.cardsShownAtChoice = part.cardsShown;
        casting.backgroundShownAtChoice = part.backgroundShown;
        casting.backgroundNumber = part.backgroundNumber;
    });
    showDefaultPointer();
    if (written) {
        // Only after a write: the saved part, the title's word naming the file and time, and the
        // signal that lets the table ready the casting again.
        savedPart = part;
        lastSave = savedWord(castingFilePath(session.slot()));
        showTitle();
        emit castingSaved();
    }
    return written;
}

} // namespace vellorin
