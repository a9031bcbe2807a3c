/*
 * Shows the two description texts of the casting held by an edit session, one box at a time: the
 * item buttons on the top bar choose which, and the command bar acts on the shown one. describe
 * binds a session and fills both the boxes and savedTexts. hasUnsavedEdits compares the boxes
 * against savedTexts. save writes both texts through the session's saveWith, and updates
 * savedTexts and the title only when the write succeeded. The casting keeps its texts with newLine
 * between lines while the boxes hold line feeds, so withLineFeeds converts on the way in and
 * typedText on the way out.
 */
#include "editors/CastingDescriptionWindow.h"

#include "datafiles/CastingFile.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "editors/CastingEditSession.h"
#include "editors/DescriptionTemplate.h"
#include "editors/OperationEntries.h"
#include "editors/SavedWord.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/Twips.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/FieldTextBox.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"

#include <QTextEdit>

namespace vellorin {

namespace {

// Item 0 starts at 3870 twips and item 1 at 3870 + 1470 = 5340, each 1305 wide, so the two buttons
// sit side by side on the top bar.
constexpr QRect itemButtonPlace(int item) {
    return twipsToPixelRect(3870 + 1470 * item, 90, 1305, 225);
}
// "貼り付け", "コピー", "雛形", "保存", "閉じる" from the left.
constexpr QRect commandButtonPlace(int fromLeft) {
    // Buttons step 1470 twips apart: button 0 starts at 1920 and button 4, the close button, at
    // 1920 + 4 × 1470 = 7800.
    return twipsToPixelRect(1920 + 1470 * fromLeft, 90, 1305, 225);
}

} // namespace

CastingDescriptionWindow::CastingDescriptionWindow(ProgramData& program, QWidget* owner,
                                                   const QImage& topBarPicture,
                                                   const QImage& bottomBarPicture)
    : PaperWindow({.name = QStringLiteral("キャスティング説明"),
                   .fonts = WindowCode::CastingDescription,
                   .helpPage = QStringLiteral("editors.html#casting-description")},
                  owner, program.settings, topBarPicture, bottomBarPicture),
      program(program) {
    showTitle();
    createControls();
    applyColours();
    placeControls();
    // Both boxes are created visible; showing item 0 hides the second box and presses the first
    // button.
    showItem(0);
}

CastingDescriptionWindow::~CastingDescriptionWindow() = default;

void CastingDescriptionWindow::createControls() {
    for (int item = 0; item < 2; ++item) {
        auto* button =
            new LabelButton(item == 0 ? QStringLiteral("１項") : QStringLiteral("２項"), topBar);
        connect(button, &LabelButton::pressed, this, [this, item](Qt::MouseButton mouseButton) {
            if (mouseButton == Qt::LeftButton)
                showItem(item);
        });
        itemButtons[item] = button;

        auto* box = new FieldTextBox(descriptionField, this);
        box->setFrameShape(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Centring goes into the document's default option, so every text set later, by describe,
        // paste or the outline, is centred too.
        QTextOption centred = box->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        box->document()->setDefaultTextOption(centred);
        layOnPaper(box);
        textBoxes[item] = box;
    }
    pasteButton = new LabelButton(QStringLiteral("貼り付け"), commandBar);
    copyButton = new LabelButton(QStringLiteral("コピー"), commandBar);
    templateButton = new LabelButton(QStringLiteral("雛形"), commandBar);
    saveButton = new LabelButton(QStringLiteral("保存"), commandBar);
    closeButton = new LabelButton(QStringLiteral("閉じる"), commandBar);
    // Close has no handler of its own and is wired to QWidget::close, so closing takes the
    // window's usual close path.
    const std::pair<LabelButton*, void (CastingDescriptionWindow::*)()> commands[] = {
        {pasteButton, &CastingDescriptionWindow::paste},
        {copyButton, &CastingDescriptionWindow::copy},
        {templateButton, &CastingDescriptionWindow::fillWithTemplate},
        {saveButton, &CastingDescriptionWindow::saveClicked},
        {closeButton, nullptr}};
    for (const auto& [button, action] : commands) {
        bevelFollowsPress(button, BevelPlace::WindowBar, commandBar,
                          WhilePressed::SunkenAndSelected);
        if (action)
            connect(button, &LabelButton::clicked, this, action);
        else
            connect(button, &LabelButton::clicked, this, &QWidget::close);
    }
}

void CastingDescriptionWindow::placeControls() {
    for (int item = 0; item < 2; ++item)
        itemButtons[item]->setGeometry(itemButtonPlace(item));
    LabelButton* const commands[] = {pasteButton, copyButton, templateButton, saveButton,
                                     closeButton};
    for (int k = 0; k < 5; ++k) {
        commands[k]->setGeometry(commandButtonPlace(k));
        drawBevel(BevelPlace::WindowBar, commandBar, commands[k], BevelLook::Raised);
    }
}

void CastingDescriptionWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    for (QTextEdit* box : textBoxes)
        applySlotFont(settings, box, FontSlot::CastingDescription);
    for (LabelButton* button : {pasteButton, copyButton, templateButton, saveButton, closeButton})
        applySlotFont(settings, button, FontSlot::Common);
}

// Edits still in the boxes are overwritten without asking, and savedTexts take the new values, so
// hasUnsavedEdits is false afterwards.
void CastingDescriptionWindow::describe(CastingEditSession* described) {
    session = described;
    if (described)
        showTexts(described->casting().description1, described->casting().description2);
    else
        showTexts(QString(), QString());
    showTitle();
}

// A file the program refused is said in the title, which stays in sight; else the last save.
void CastingDescriptionWindow::showTitle() {
    showCastingTitle(*this, session, lastSave);
}

void CastingDescriptionWindow::showTexts(const QString& first, const QString& second) {
    // savedTexts keep the casting's form, with newLine between lines, while the boxes get the
    // line-feed form that hasUnsavedEdits compares against.
    savedTexts = {first, second};
    for (int item = 0; item < 2; ++item)
        textBoxes[item]->setPlainText(withLineFeeds(savedTexts[item]));
}

// The button of the text shown stays pressed and selected, so that the user sees which of
// the two it is.
void CastingDescriptionWindow::showItem(int item) {
    shown = item;
    for (int each = 0; each < 2; ++each) {
        const bool isShown = each == item;
        textBoxes[each]->setVisible(isShown);
        itemButtons[each]->showSelectedLook(isShown);
        drawBevel(BevelPlace::WindowBar, topBar, itemButtons[each],
                  isShown ? BevelLook::Pressed : BevelLook::Raised);
    }
}

QString CastingDescriptionWindow::typedText(int item) const {
    // Inverse of withLineFeeds for saving: a box holding a, a line feed and b gives a + newLine +
    // b.
    return textBoxes[item]->toPlainText().replace(QStringLiteral("\n"), newLine);
}

// Without a casting there is nothing the texts could be saved to.
bool CastingDescriptionWindow::hasUnsavedEdits() const {
    // The QPointer is also null once the session object is gone.
    if (!session)
        return false;
    for (int item = 0; item < 2; ++item)
        if (textBoxes[item]->toPlainText() != withLineFeeds(savedTexts[item]))
            return true;
    return false;
}

bool CastingDescriptionWindow::settleEdits() {
    // askAboutUnsavedEdits is reached only with a session, because hasUnsavedEdits is false
    // without one; it is handed save as the way to keep the edits.
    return !hasUnsavedEdits() ||
           askAboutUnsavedEdits([this] { return save(); }, {}, session->title());
}

// An empty clipboard empties the text.
void CastingDescriptionWindow::paste() {
    // Selecting everything first makes the clipboard text take the place of the whole shown text
    // rather than go in at the cursor.
    textBoxes[shown]->selectAll();
    textBoxes[shown]->pasteText(Clipboard::current().text());
}

void CastingDescriptionWindow::copy() {
    // Only the shown item is copied, with line feeds as the box holds them.
    Clipboard::current().setText(textBoxes[shown]->toPlainText());
}

// The outline and saving belong to a casting; without one the user is told so at once.
void CastingDescriptionWindow::fillWithTemplate() {
    if (!session) {
        Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        return;
    }
    if (!Messages::current().askYesNo(QStringLiteral("雛形を作成します。よろしいですか？")))
        return;
    // A copy of the casting gets the slot's registry name so the outline can use it, and the
    // session's own casting is left unchanged.
    Casting named = session->casting();
    CastingRegistry(program.settings).nameCasting(named, session->slot());
    // Only the shown box is replaced and nothing is written, so an outline that differs from
    // savedTexts counts as unsaved until it is saved.
    textBoxes[shown]->setPlainText(withLineFeeds(descriptionTemplate(named, named.name)));
}

void CastingDescriptionWindow::saveClicked() {
    if (!session) {
        Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        return;
    }
    // A change-forbidden casting is said before anything is asked.
    if (session->locked()) {
        Messages::current().showOk(QStringLiteral("このキャスティングは変更禁止になっています。"));
        return;
    }
    if (Messages::current().askYesNo(session->title() + newLine +
                                     QStringLiteral("保存します。よろしいですか？")))
        save();
}

// Both texts become the casting's, which is written whole; a change-forbidden casting is
// not written, which the session says, and the texts stay unsaved here.
bool CastingDescriptionWindow::save() {
    showHourglass();
    // Both boxes are read, not just the shown one, so a save always writes the pair.
    const std::array<QString, 2> texts{typedText(0), typedText(1)};
    const bool written = session->saveWith([&texts](Casting& casting) {
        casting.description1 = texts[0];
        casting.description2 = texts[1];
    });
    // On a refused or failed write savedTexts stay as they were, so the edits still count as
    // unsaved and settleEdits will ask again.
    if (written) {
        savedTexts = texts;
        lastSave = savedWord(castingFilePath(session->slot()));
        showTitle();
    }
    showDefaultPointer();
    return written;
}

} // namespace vellorin
