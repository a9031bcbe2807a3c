/*
 * The editor window for a casting's operation part. That part is the operation sequence, the
 * message, which things are shown at a spread change and the background number. The constructor
 * creates, places and connects the controls, then calls showCasting. showCasting fills the
 * controls from the session's casting and records what they then show as savedPart.
 * hasUnsavedEdits compares the current shownPart with that record, and settleEdits uses the
 * comparison to decide whether to ask before leaving. The operation list holds every operation
 * code in order, and the sequence list holds the chosen operations. Entries are converted with
 * operationEntry and operationOfEntry.
 */
#include "editors/OperationEditor.h"

#include "datafiles/RecordText.h"
#include "datafiles/SettingsRecord.h"
#include "editors/CastingEditSession.h"
#include "editors/OperationEditorPlaces.h"
#include "editors/OperationEntries.h"
#include "editors/SavedWord.h"
#include "platform/Messages.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/FieldTextBox.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vellorin {

namespace {

// The sequence list: a click on the selected entry takes the selection away, so that
// nothing is selected and operations are added at the end again.
class SequenceList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Only a left press on an entry that is already selected is taken here. The selection is
    // cleared and the event goes no further. Every other press reaches QListWidget.
    void mousePressEvent(QMouseEvent* event) override {
        const QListWidgetItem* entry = itemAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && entry && entry->isSelected()) {
            clearSelection();
            event->accept();
            return;
        }
        QListWidget::mousePressEvent(event);
    }
};

// Captions use plain text, so a caption is never read as rich text.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// A window of fixed size that may be minimised.
OperationEditor::OperationEditor(CastingEditSession& session, SettingsRecord& settings,
                                 QWidget* owner)
    : ToolWindow({.name = QStringLiteral("操作設定"),
                  .fonts = WindowCode::OperationEditor,
                  .helpPage = QStringLiteral("editors.html#operation-editor")},
                 owner),
      session(session), settings(settings) {
    // Placing and connecting need the controls to exist. showCasting runs last so that savedPart
    // is taken from the placed controls.
    createControls();
    placeControls();
    connectControls();
    showCasting();
}

OperationEditor::~OperationEditor() = default;

void OperationEditor::createControls() {
    operationListCaption = caption(QStringLiteral("操作選択表"), this);
    operationList = new QListWidget(this);
    // Entries are added in code order from 0 to operationCodeCount - 1, so a row's index equals
    // its operation code.
    for (int code = 0; code < operationCodeCount; ++code)
        operationList->addItem(operationEntry(static_cast<Operation>(code)));
    sequenceListCaption = caption(QStringLiteral("操作設定表"), this);
    sequenceList = new SequenceList(this);
    descriptionBox = new QPlainTextEdit(this);
    descriptionBox->setReadOnly(true);

    addButton = new LabelButton(QStringLiteral("追加"), this);
    insertButton = new LabelButton(QStringLiteral("挿入"), this);
    deleteButton = new LabelButton(QStringLiteral("削除"), this);
    createFromTemplateButton = new LabelButton(QStringLiteral("雛形作成"), this);
    saveAsTemplateButton = new LabelButton(QStringLiteral("雛形保存"), this);
    clearButton = new LabelButton(QStringLiteral("全消去"), this);
    guidance = new QLabel(QStringLiteral("操作選択表で操作を選択、\n"
                                         "[追加][挿入][削除]で操作設定表を設定して下さい。"),
                          this);
    guidance->setTextFormat(Qt::PlainText);

    shownAtChoiceCaption = caption(QStringLiteral("スプレッド切り替え時に表示する項目"), this);
    messageShownBox = new QCheckBox(QStringLiteral("メッセージを表示する。"), this);
    cardsShownBox = new QCheckBox(QStringLiteral("カードを表示する。"), this);
    backgroundShownBox = new QCheckBox(QStringLiteral("背景画像を表示する。"), this);
    backgroundChoice = new QComboBox(this);
    // The entries are BACK01.BMP to BACK10.BMP, the number padded to two digits. The index runs 0
    // to 9 and is used directly as backgroundNumber, so n = 3 gives BACK03.BMP at index 2.
    for (int n = 1; n <= 10; ++n)
        backgroundChoice->addItem(QStringLiteral("BACK%1.BMP").arg(n, 2, 10, QLatin1Char('0')));
    previewButton = new LabelButton(QStringLiteral("プレビュー"), this);

    messageCaption = caption(QStringLiteral("メッセージ"), this);
    messageBox = new FieldTextBox(tableMessageField, this);
    messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is one line high: the line takes all of it. Every line is centred, whatever
    // the user types or pastes; the text keeps the files' line breaks.
    messageBox->document()->setDocumentMargin(1);
    QTextOption centred = messageBox->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    messageBox->document()->setDefaultTextOption(centred);
    saveButton = new LabelButton(QStringLiteral("保存"), this);
    closeButton = new LabelButton(QStringLiteral("閉じる"), this);
}

void OperationEditor::placeControls() {
    setFixedSize(operationEditorSize);
    operationListCaption->setGeometry(operationListCaptionPlace);
    operationList->setGeometry(operationListPlace);
    sequenceListCaption->setGeometry(sequenceListCaptionPlace);
    sequenceList->setGeometry(sequenceListPlace);
    descriptionBox->setGeometry(descriptionPlace);
    addButton->setGeometry(addButtonPlace);
    insertButton->setGeometry(insertButtonPlace);
    deleteButton->setGeometry(deleteButtonPlace);
    createFromTemplateButton->setGeometry(createFromTemplateButtonPlace);
    saveAsTemplateButton->setGeometry(saveAsTemplateButtonPlace);
    clearButton->setGeometry(sequenceClearButtonPlace);
    guidance->move(guidanceTopLeft);
    // The box is moved first, then sized to its text. The top-left stays put while the two lines
    // of guidance set the size.
    guidance->adjustSize();
    shownAtChoiceCaption->setGeometry(shownAtChoiceCaptionPlace);
    messageShownBox->setGeometry(messageShownPlace);
    cardsShownBox->setGeometry(cardsShownPlace);
    backgroundShownBox->setGeometry(backgroundShownPlace);
    backgroundChoice->setGeometry(backgroundChoicePlace);
    previewButton->setGeometry(previewButtonPlace);
    messageCaption->setGeometry(messageCaptionPlace);
    messageBox->setGeometry(messageBoxPlace);
    saveButton->setGeometry(editorSaveButtonPlace);
    closeButton->setGeometry(editorCloseButtonPlace);
}

// The description and the guidance keep the window's font.
void OperationEditor::applyWindowFonts() {
    // Every control here takes the common slot font. The description box and the guidance are left
    // out.
    QWidget* const controls[] = {saveButton,
                                 closeButton,
                                 operationListCaption,
                                 sequenceListCaption,
                                 messageCaption,
                                 shownAtChoiceCaption,
                                 addButton,
                                 insertButton,
                                 deleteButton,
                                 clearButton,
                                 createFromTemplateButton,
                                 saveAsTemplateButton,
                                 previewButton,
                                 messageShownBox,
                                 cardsShownBox,
                                 backgroundShownBox,
                                 backgroundChoice,
                                 operationList,
                                 sequenceList,
                                 messageBox};
    for (QWidget* control : controls)
        applySlotFont(settings, control, FontSlot::Common);
}

void OperationEditor::open() {
    // A locked casting only brings up a message. The window still opens.
    if (session.locked())
        Messages::current().showOk(QStringLiteral("このキャスティングは変更禁止になっています。"));
    show();
}

// A file the program refused is said in the title, which stays in sight; else the last save.
void OperationEditor::showCasting() {
    const Casting& casting = session.casting();
    showPart({casting.operations, casting.message, casting.messageShownAtChoice,
              casting.cardsShownAtChoice, casting.backgroundShownAtChoice,
              casting.backgroundNumber});
    // savedPart comes from the controls, not from the casting. Conversions the controls make, such
    // as the line-break round trip, therefore do not count as edits.
    savedPart = shownPart();
    showTitle();
}

void OperationEditor::showTitle() {
    showCastingTitle(*this, &session, lastSave);
}

void OperationEditor::showPart(const EditedPart& part) {
    showSequence(part.operations);
    messageShownBox->setChecked(part.messageShown);
    cardsShownBox->setChecked(part.cardsShown);
    backgroundShownBox->setChecked(part.backgroundShown);
    // The combo index and backgroundNumber share the same 0-based numbering.
    backgroundChoice->setCurrentIndex(part.backgroundNumber);
    // withLineFeeds turns stored line breaks into ones the box uses. shownPart turns "\n" back
    // into newLine, so an unedited message compares equal.
    messageBox->setPlainText(withLineFeeds(part.message));
}

OperationEditor::EditedPart OperationEditor::shownPart() const {
    return {shownSequence(),
            messageBox->toPlainText().replace(QStringLiteral("\n"), newLine),
            messageShownBox->isChecked(),
            cardsShownBox->isChecked(),
            backgroundShownBox->isChecked(),
            backgroundChoice->currentIndex()};
}

bool OperationEditor::hasUnsavedEdits() const {
    // Any difference in sequence, message, the three check boxes or background index counts as an
    // unsaved edit.
    return shownPart() != savedPart;
}

std::vector<Operation> OperationEditor::shownSequence() const {
    std::vector<Operation> operations;
    // Row order is the order of the sequence.
    for (int row = 0; row < sequenceList->count(); ++row)
        operations.push_back(operationOfEntry(*sequenceList->item(row)));
    return operations;
}

void OperationEditor::showSequence(const std::vector<Operation>& operations) {
    // The list is cleared first, so showing a sequence replaces the entries instead of adding to
    // them.
    sequenceList->clear();
    for (Operation operation : operations)
        sequenceList->addItem(operationEntry(operation));
}

void OperationEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Each rule is engraved: a shadow line over a light one.
    for (int top : operationEditorRuleTops) {
        // The Dark line goes on top, and the Light line one pixel below it gives the engraved
        // look.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, top, width(), top);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, top + 1, width(), top + 1);
    }
    // Bevels are painted last, over the background and the rules.
    paintLabelButtonBevels(*this, painter);
}

bool OperationEditor::settleEdits() {
    // With no edits the result is true at once. Otherwise the session title is passed to
    // askAboutUnsavedEdits, which is given save() to call, and its answer becomes the result.
    return !hasUnsavedEdits() ||
           askAboutUnsavedEdits([this] { return save(); }, {}, session.title());
}

} // namespace vellorin
