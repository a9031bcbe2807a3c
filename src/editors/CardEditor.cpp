/*
 * Runs the card editor, a fixed-size tool window where a card is chosen from a panel of buttons
 * (1..runeCardCount for the runes, then cardBackButton for the back) and its texts and pictures
 * are edited. The text box shows one text kind of the chosen card from program.meanings, and the
 * picture frame shows one picture kind. Each of the three button groups keeps exactly one button
 * drawn pressed. Any change of card or kind first goes through settleEdits, which asks about
 * unsaved text or picture, and a change of card or picture kind is refused while a turn runs.
 * Renamed captions only mark the settings dirty; leaving writes them.
 */
#include "editors/CardEditor.h"

#include "datafiles/MeaningFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RuneCaptions.h"
#include "datafiles/SettingsFile.h"
#include "editors/CardEditorPlaces.h"
#include "editors/OperationEntries.h"
#include "editors/PictureSurface.h"
#include "editors/SavedWord.h"
#include "platform/Clipboard.h"
#include "platform/MousePointer.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/FieldTextBox.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"
#include "widgets/SlotFonts.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextEdit>

namespace vellorin {

namespace {

// Captions in CardText order; a button's index is also the kind it passes to chooseTextKind.
const char* const textKindCaptions[cardTextKindCount] = {"カード名称", "正位置の意味",
                                                         "逆位置の意味", "共通の意味"};
const char* const pictureKindCaptions[cardPictureKindCount] = {"縦置正位置画像", "縦置逆位置画像",
                                                               "横置正位置画像", "横置逆位置画像"};
// The index of each caption is cast to PictureTurn, so this order must match that type.
const char* const turnCaptions[] = {"180°回転", "右90°回転", "左90°回転"};

constexpr QColor cardPanelColour(0xD8, 0xD0, 0xC0);
constexpr QColor pictureFrameColour(0x40, 0x40, 0x40);

QLabel* caption(const QString& text, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

// Meaning files are numbered from 1: kind index 0 reads file 1, and index 3 reads file 4.
int fileNumberOf(CardText kind) {
    return static_cast<int>(kind) + 1;
}

} // namespace

// A window of fixed size that may be minimised.
CardEditor::CardEditor(ProgramData& program, QWidget* owner)
    : ToolWindow({.name = QStringLiteral("カード設定"),
                  .fonts = WindowCode::CardEditor,
                  .helpPage = QStringLiteral("editors.html#card-editor")},
                 owner),
      program(program) {
    // The controls must exist before they are placed. Only the rune buttons take their captions
    // from the settings; the back keeps the caption it gets in createCardPanel.
    createControls();
    placeControls();
    for (int button = 1; button <= runeCardCount; ++button)
        cardButtons[button]->setText(runeCaption(program.settings, button));
    // Each group starts with one button pressed: the button of the current card, the first text
    // kind and the first picture kind.
    drawBevel(BevelPlace::Toolbar, cardPanel, cardButtons[card], BevelLook::Pressed);
    drawBevel(BevelPlace::Window, this, textKindButtons[0], BevelLook::Pressed);
    drawBevel(BevelPlace::Window, this, pictureKindButtons[0], BevelLook::Pressed);
    showText();
    showStoredPicture();
    showSize();
}

CardEditor::~CardEditor() = default;

LabelButton* CardEditor::addButton(const QString& caption, QWidget* surface,
                                   const std::function<void()>& action) {
    auto* button = new LabelButton(caption, surface);
    // A button on the window takes the Window bevel place, and one on any other surface, such as
    // the card panel, takes Toolbar.
    const BevelPlace place = surface == this ? BevelPlace::Window : BevelPlace::Toolbar;
    drawBevel(place, surface, button, BevelLook::Raised);
    // With an empty action, as for the card and kind buttons, neither the press nor the click is
    // connected here; the callers draw those bevels themselves.
    if (action) {
        bevelFollowsPress(button, place, surface);
        connect(button, &LabelButton::clicked, this, action);
    }
    return button;
}

void CardEditor::createControls() {
    guidance = caption(QStringLiteral("編集するカードを選択して下さい。"), this, {});
    createCardPanel();
    // The kind buttons stay pressed while their kind shows: they act on the press.
    for (int kind = 0; kind < cardTextKindCount; ++kind) {
        LabelButton* button = addButton(QString::fromUtf8(textKindCaptions[kind]), this, {});
        connect(button, &LabelButton::pressed, this, [this, kind](Qt::MouseButton mouseButton) {
            if (mouseButton == Qt::LeftButton)
                chooseTextKind(static_cast<CardText>(kind));
        });
        textKindButtons[kind] = button;
    }
    // The box starts on the name field, and showText changes the field with the kind shown.
    textBox = new FieldTextBox(cardNameField, this);
    QTextOption centred = textBox->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    textBox->document()->setDefaultTextOption(centred);
    pasteTextButton = addButton(QStringLiteral("貼り付け"), this, [this] { pasteText(); });
    copyTextButton = addButton(QStringLiteral("コピー"), this,
                               [this] { Clipboard::current().setText(textBox->toPlainText()); });
    clearTextButton = addButton(QStringLiteral("クリア"), this, [this] { clearText(); });
    saveMeaningButton = addButton(QStringLiteral("意味保存"), this, [this] { saveMeaning(); });

    for (int kind = 0; kind < cardPictureKindCount; ++kind) {
        LabelButton* button = addButton(QString::fromUtf8(pictureKindCaptions[kind]), this, {});
        connect(button, &LabelButton::pressed, this, [this, kind](Qt::MouseButton mouseButton) {
            if (mouseButton == Qt::LeftButton)
                choosePictureKind(static_cast<CardPicture>(kind));
        });
        pictureKindButtons[kind] = button;
    }
    pictureFrame = new QScrollArea(this);
    pictureFrame->setAlignment(Qt::AlignCenter);
    pictureFrame->setFrameShape(QFrame::NoFrame);
    QPalette frameColours = pictureFrame->palette();
    frameColours.setColor(QPalette::Window, pictureFrameColour);
    pictureFrame->setPalette(frameColours);
    pictureFrame->setBackgroundRole(QPalette::Window);
    pictureSurface = new PictureSurface;
    // The frame keeps the dark background behind a picture smaller than itself.
    pictureFrame->setWidget(pictureSurface);
    widthCaption = caption(QStringLiteral("横"), this, widthCaptionPlace);
    widthReadout = caption(QString(), this, widthReadoutPlace);
    heightCaption = caption(QStringLiteral("縦"), this, heightCaptionPlace);
    heightReadout = caption(QString(), this, heightReadoutPlace);
    sizeWarning = caption(QString(), this, sizeWarningPlace);
    QPalette warningColours = sizeWarning->palette();
    // The warning is dark red and stays empty until showSize gives it text.
    warningColours.setColor(QPalette::WindowText, Qt::darkRed);
    sizeWarning->setPalette(warningColours);
    for (int turning = 0; turning < 3; ++turning)
        turnButtons[turning] =
            addButton(QString::fromUtf8(turnCaptions[turning]), this,
                      [this, turning] { startTurn(static_cast<PictureTurn>(turning)); });
    pastePictureButton =
        addButton(QStringLiteral("画像貼り付け"), this, [this] { pastePicture(); });
    copyPictureButton = addButton(QStringLiteral("画像コピー"), this, [this] { copyPicture(); });
    clearPictureButton = addButton(QStringLiteral("画像クリア"), this, [this] { clearPicture(); });
    savePictureButton = addButton(QStringLiteral("画像保存"), this, [this] { savePicture(); });
    closeButton = addButton(QStringLiteral("閉じる"), this, [this] { close(); });

    // Every control listed here takes the common font in applyWindowFonts; the text box takes its
    // own slot there. A new control must be added here to take the common font.
    commonFontControls << guidance << widthCaption << widthReadout << heightCaption << heightReadout
                       << sizeWarning << pasteTextButton << copyTextButton << clearTextButton
                       << saveMeaningButton << pastePictureButton << copyPictureButton
                       << clearPictureButton << savePictureButton << closeButton;
    for (LabelButton* button : textKindButtons)
        commonFontControls << button;
    for (LabelButton* button : pictureKindButtons)
        commonFontControls << button;
    for (LabelButton* button : turnButtons)
        commonFontControls << button;
}

void CardEditor::createCardPanel() {
    cardPanel = new BarSurface(this);
    cardPanel->setBackColour(cardPanelColour);
    // Buttons are numbered from 1. The last one, cardBackButton, is the card back with a fixed
    // caption.
    for (int button = 1; button <= cardBackButton; ++button) {
        LabelButton* cardButton = addButton(
            button == cardBackButton ? QStringLiteral("カード裏側") : QString(), cardPanel, {});
        // A card is chosen as the button goes down; the right button renames it.
        connect(cardButton, &LabelButton::pressed, this,
                [this, button](Qt::MouseButton mouseButton) { cardPressed(button, mouseButton); });
        cardButtons[button] = cardButton;
    }
    renameBox = new RenameBox(cardPanel);
    // An accepted name goes to finishRenaming, and the box hides whenever editing finishes.
    connect(renameBox, &RenameBox::accepted, this, &CardEditor::finishRenaming);
    connect(renameBox, &QLineEdit::editingFinished, renameBox, &QWidget::hide);
}

void CardEditor::placeControls() {
    // The panel is clipped to the window's rectangle, so it never reaches past the fixed size.
    setFixedSize(cardEditorSize);
    guidance->setGeometry(cardGuidancePlace);
    cardPanel->setGeometry(cardPanelPlace.intersected(QRect(QPoint(), cardEditorSize)));
    for (int button = 1; button <= cardBackButton; ++button)
        cardButtons[button]->setGeometry(cardButtonPlace(button));
    for (int kind = 0; kind < cardTextKindCount; ++kind)
        textKindButtons[kind]->setGeometry(textKindButtonPlace(kind));
    textBox->setGeometry(cardTextBoxPlace);
    LabelButton* const textCommands[] = {pasteTextButton, copyTextButton, clearTextButton,
                                         saveMeaningButton};
    for (int k = 0; k < 4; ++k)
        textCommands[k]->setGeometry(textCommandPlace(k));
    for (int kind = 0; kind < cardPictureKindCount; ++kind)
        pictureKindButtons[kind]->setGeometry(pictureKindButtonPlace(kind));
    pictureFrame->setGeometry(pictureFramePlace);
    for (int turning = 0; turning < 3; ++turning)
        turnButtons[turning]->setGeometry(turnButtonPlace(turning));
    LabelButton* const pictureCommands[] = {pastePictureButton, copyPictureButton,
                                            clearPictureButton, savePictureButton};
    for (int k = 0; k < 4; ++k)
        pictureCommands[k]->setGeometry(pictureCommandPlace(k));
    closeButton->setGeometry(cardEditorCloseButtonPlace);
}

void CardEditor::applyWindowFonts() {
    for (QWidget* control : commonFontControls)
        applySlotFont(program.settings, control, FontSlot::Common);
    applySlotFont(program.settings, textBox, FontSlot::CardEditorMeaning);
}

void CardEditor::cardPressed(int button, Qt::MouseButton mouseButton) {
    // The right button opens the rename box over the pressed button with its present caption,
    // remembers that button and leaves the chosen card as it was.
    if (mouseButton == Qt::RightButton) {
        renamedButton = button;
        renameBox->openOver(*cardButtons[button], cardButtons[button]->text());
        return;
    }
    if (mouseButton != Qt::LeftButton)
        return;
    // A left press closes any open rename box before choosing; other mouse buttons are ignored.
    renameBox->hide();
    chooseCard(button);
}

void CardEditor::chooseCard(int chosen) {
    // While a turn runs, or when the unsaved edits are kept, the card and every bevel stay as they
    // were.
    if (turning() || !settleEdits(Edits::Both))
        return;
    drawBevel(BevelPlace::Toolbar, cardPanel, cardButtons[card], BevelLook::Raised);
    card = chosen;
    drawBevel(BevelPlace::Toolbar, cardPanel, cardButtons[card], BevelLook::Pressed);
    showText();
    showStoredPicture();
    showSize();
}

void CardEditor::chooseTextKind(CardText kind) {
    if (!settleEdits(Edits::Text)) {
        // The button went down; the kind shown stays.
        drawBevel(BevelPlace::Window, this, textKindButtons[static_cast<int>(kind)],
                  kind == text ? BevelLook::Pressed : BevelLook::Raised);
        return;
    }
    // The old kind's button is raised before the kind changes, so its index is still known.
    drawBevel(BevelPlace::Window, this, textKindButtons[static_cast<int>(text)], BevelLook::Raised);
    text = kind;
    drawBevel(BevelPlace::Window, this, textKindButtons[static_cast<int>(text)],
              BevelLook::Pressed);
    showText();
}

void CardEditor::choosePictureKind(CardPicture kind) {
    // Draws a button pressed when its kind is the one shown, and raised otherwise.
    const auto raisedUnlessShown = [this](CardPicture each) {
        drawBevel(BevelPlace::Window, this, pictureKindButtons[static_cast<int>(each)],
                  each == picture ? BevelLook::Pressed : BevelLook::Raised);
    };
    // On refusal the button that went down is drawn again to match the kind still shown.
    if (turning() || !settleEdits(Edits::Picture)) {
        raisedUnlessShown(kind);
        return;
    }
    const CardPicture previous = picture;
    // The kind is set before the redraw, so the previous button rises and the new one shows
    // pressed; when both are the same kind, both draws give pressed.
    picture = kind;
    raisedUnlessShown(previous);
    raisedUnlessShown(kind);
    showStoredPicture();
    showSize();
}

// The back's caption is the window's only; the runes' captions are kept when it closes.
void CardEditor::finishRenaming(const QString& newCaption) {
    // A number out of range, or a caption that did not change, leaves the button and the flag
    // alone.
    if (renamedButton < 1 || renamedButton > cardBackButton ||
        newCaption == cardButtons[renamedButton]->text())
        return;
    cardButtons[renamedButton]->setText(newCaption);
    // Only the flag is set here; leaving writes the captions.
    program.settings.runeCaptionsDirty = 1;
}

bool CardEditor::settleEdits(Edits edits) {
    // Edits::Text checks only the text, Edits::Picture only the picture, and Edits::Both checks
    // both. With neither unsaved, it returns true without asking.
    const bool textUnsaved = edits != Edits::Picture && hasUnsavedText();
    const bool pictureUnsaved = edits != Edits::Text && hasUnsavedPicture();
    if (!textUnsaved && !pictureUnsaved)
        return true;
    return askAboutUnsavedEdits(
        [&] { return (!textUnsaved || saveMeaning()) && (!pictureUnsaved || savePicture()); },
        [&] {
            // The discard action restores only the picture, back to the stored one, together with
            // its size readout.
            if (pictureUnsaved) {
                pictureEdited = false;
                showPicture(stored);
                showSize();
            }
        });
}

// The back has no texts: its box stays empty and takes no typing.
void CardEditor::showText() {
    // The back never counts as a rune: its box is read-only and empty.
    const bool rune = card >= 1 && card <= runeCardCount;
    textBox->setReadOnly(!rune);
    textBox->setField(text == CardText::Name ? cardNameField : meaningField);
    // The stored entry is read by file number, then by card, and shown through withLineFeeds.
    textBox->setPlainText(rune ? withLineFeeds(program.meanings.table(fileNumberOf(text))[card])
                               : QString());
}

bool CardEditor::hasUnsavedText() const {
    // The back never has unsaved text.
    if (card < 1 || card > runeCardCount)
        return false;
    // The box is compared with the same withLineFeeds form that showText puts into it, so an
    // untouched box counts as saved.
    return textBox->toPlainText() !=
           withLineFeeds(program.meanings.table(fileNumberOf(text))[card]);
}

// The box shows what the file gave back, which is what the table will show.
bool CardEditor::saveMeaning() {
    if (card < 1 || card > runeCardCount)
        return false;
    showHourglass();
    QString entry = textBox->toPlainText();
    // The box's line feeds become "\r\n" for the file; showText turns them back when it reloads.
    entry.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const bool saved = saveMeaningEntry(fileNumberOf(text), card, entry, program.meanings);
    // On success the box reloads from program.meanings and the title shows the word for the file.
    // On failure the typed text stays and still counts as unsaved.
    if (saved) {
        showText();
        showTitleWithWord(*this, name(), savedWord(meaningFilePath(fileNumberOf(text))));
    }
    showDefaultPointer();
    return saved;
}

void CardEditor::pasteText() {
    // The read-only back takes no paste.
    if (textBox->isReadOnly())
        return;
    // Selecting everything first makes the paste replace the whole text.
    textBox->selectAll();
    textBox->pasteText(Clipboard::current().text());
}

void CardEditor::clearText() {
    if (!textBox->isReadOnly())
        textBox->clear();
}

void CardEditor::saveEdits() {
    // Saves without asking, and only what is unsaved.
    if (hasUnsavedText())
        saveMeaning();
    if (hasUnsavedPicture())
        savePicture();
}

// A turn still growing ends at once: the question is about the whole turned picture.
bool CardEditor::settleEdits() {
    if (turning())
        finishTurn();
    return settleEdits(Edits::Both);
}

void CardEditor::leaving() {
    SettingsRecord& settings = program.settings;
    // Only the rune buttons' captions go into the settings, and the flag is cleared after the file
    // is written, so a later call with no new renames writes nothing.
    if (settings.runeCaptionsDirty == 1) {
        for (int button = 1; button <= runeCardCount; ++button)
            settings.runeCaptions[button] = cardButtons[button]->text();
        saveSettings(settings);
        settings.runeCaptionsDirty = 0;
    }
}

void CardEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window colour is filled before the bevels are painted over it.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    paintLabelButtonBevels(*this, painter);
}

} // namespace vellorin
