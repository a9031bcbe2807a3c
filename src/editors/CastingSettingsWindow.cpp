/*
 * Builds the casting settings window's controls at fixed places given in twips, fills them from
 * the session's casting through entriesOf, and reads them back with entries(). apply tests those
 * entries with takeEntries on a copy, checks the name box, then has the session take the entries
 * together with the layout editor's arrangement; save applies before it writes. hasUnappliedEdits
 * compares the controls with entries rebuilt from the casting, and settleEdits uses that to ask
 * before the window closes. The rune choice lives in runesChosen, which the buttons' looks and the
 * count label follow.
 */
#include "editors/CastingSettingsWindow.h"

#include "datafiles/CastingConversion.h"
#include "datafiles/CastingFile.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/RuneCaptions.h"
#include "editors/CastingEditSession.h"
#include "editors/SavedWord.h"
#include "layout/LayoutEditor.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"
#include "widgets/LabelLook.h"
#include "widgets/SlotFonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace vellorin {

namespace {

// Twips become pixels through twipsPerPixel; the constructor fixes the window at this size.
constexpr QSize windowSize(10650 / twipsPerPixel, 7485 / twipsPerPixel);

constexpr QRect saveButtonPlace = twipsToPixelRect(7230, 6780, 1455, 225);
constexpr QRect closeButtonPlace = twipsToPixelRect(8880, 6780, 1455, 225);
constexpr QRect applyButtonPlace = twipsToPixelRect(5580, 6780, 1455, 225);
constexpr QRect operationsButtonPlace = twipsToPixelRect(150, 6780, 1455, 225);
constexpr QRect chooseAllPlace = twipsToPixelRect(6840, 90, 1125, 225);
constexpr QRect clearAllPlace = twipsToPixelRect(8070, 90, 1125, 225);
constexpr QRect chosenCountPlace = twipsToPixelRect(3930, 60, 2295, 255);
constexpr QRect positionCountPlace = twipsToPixelRect(3900, 4590, 405, 255);
constexpr QRect labelCountPlace = twipsToPixelRect(3900, 4980, 405, 255);
constexpr QRect meaningCardPlace = twipsToPixelRect(3900, 5760, 405, 255);
constexpr QRect lineWidthPlace = twipsToPixelRect(3900, 6150, 405, 255);
constexpr QRect runePanelPlace = twipsToPixelRect(210, 390, 10185, 1665);
// Between "操作設定" and "更新".
constexpr QRect nameCaptionPlace = twipsToPixelRect(1740, 6780, 1560, 225);
constexpr QRect nameBoxPlace = twipsToPixelRect(3330, 6765, 2130, 255);

// Eight buttons to a row: index 9 stands in column 1, row 1, at 30 + 1260 and 60 + 330 twips.
QRect runeButtonPlace(int index) {
    return twipsToPixelRect(30 + 1260 * (index % 8), 60 + 330 * (index / 8), 1215, 255);
}
// The modes stack 270 twips apart, mode 0 at the top.
QRect meaningModePlace(int mode) {
    return twipsToPixelRect(5220, 4530 + 270 * mode, 5145, 225);
}
// Line k stands in column k / 5, row k % 5: its check box, then its two position boxes. The
// columns take the window's whole width, so that the check box holds "ライン25" whole and
// each column stays apart from the next.
QRect lineCheckPlace(int k) {
    // For example k = 7 gives column 1, row 2: x 150 + 2085, y 2490 + 600 twips.
    return twipsToPixelRect(150 + 2085 * (k / 5), 2490 + 300 * (k % 5), 1155, 225);
}
// right is the offset within the line's column: 1200 for the from box and 1605 for the to box,
// each 360 twips wide.
QRect lineBoxPlace(int k, int right) {
    return twipsToPixelRect(150 + 2085 * (k / 5) + right, 2490 + 300 * (k % 5), 360, 225);
}

struct PlacedText {
    const char* text;
    QRect place;
};
// The instructions and the captions beside the boxes.
const PlacedText windowTexts[] = {
    {"使用するカードを選択してください。", twipsToPixelRect(210, 90, 3600, 255)},
    {"ライン設定（カード番号を入力してください。）", twipsToPixelRect(210, 2190, 6000, 255)},
    {"表示カード数、及びラベル数を設定して下さい。", twipsToPixelRect(210, 4260, 4800, 255)},
    {"表示カード数", twipsToPixelRect(2400, 4620, 1440, 255)},
    {"表示ラベル数", twipsToPixelRect(2400, 5010, 1440, 255)},
    {"意味札に使用するカードの番号を設定して下さい。", twipsToPixelRect(210, 5430, 4800, 255)},
    {"意味札番号", twipsToPixelRect(2400, 5790, 1440, 255)},
    {"ライン幅", twipsToPixelRect(2400, 6180, 1440, 255)},
    {"カード意味の表示方法を選択してください。", twipsToPixelRect(5220, 4260, 5145, 255)},
    {"この画面の設定を変更した場合は、更新又は保存を押して下さい。",
     twipsToPixelRect(210, 6480, 7000, 255)},
};

const char* const meaningModeCaptions[meaningModeCount] = {
    "意味表示パネルに正逆位置の意味を表示する。",
    "画面の上側に正位置、下側に逆位置の意味を表示する。",
    "画面の上側に正逆位置の意味を表示する。",
    "画面の下側に正逆位置の意味を表示する。",
    "意味表示パネルに共通の意味を表示する。",
    "画面の上側に共通の意味を表示する。",
    "画面の下側に共通の意味を表示する。",
};

// A chosen rune stands out opaque; the others let the panel show through.
const LabelLook runeLook{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
const LabelLook chosenRuneLook{QStringLiteral("16777215"), QStringLiteral("8404992"),
                               QStringLiteral("1")};
constexpr QColor runePanelColour(0xD8, 0xD0, 0xC0);

// Nine characters match the digit count enteredNumber still reads as an ordinary number.
QLineEdit* numberBox(QWidget* parent, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(9);
    return box;
}

} // namespace

CastingSettingsWindow::CastingSettingsWindow(const SettingsRecord& settings,
                                             CastingEditSession& session, LayoutEditor& layout,
                                             QWidget* owner)
    : ToolWindow({.name = QStringLiteral("キャスティング設定"),
                  .fonts = WindowCode::CastingSettings,
                  .helpPage = QStringLiteral("editors.html#casting-settings")},
                 owner),
      settings(settings), session(session), layout(layout) {
    showTitle();
    // The window cannot be resized, as every control has a fixed place computed from twips.
    setFixedSize(windowSize);
    setFont(QFont(QStringLiteral("ＭＳ Ｐ明朝"), 9));
    createControls();
    // Enter in a box applies what the boxes hold, as "更新" does.
    enterButton = applyButton;
}

CastingSettingsWindow::~CastingSettingsWindow() = default;

// The widgets that take the common slot font are gathered in slotZeroControls here and in
// createLines and createTexts; applyWindowFonts reaches only those, so the rune buttons are not
// among them.
void CastingSettingsWindow::createControls() {
    createRunePanel();
    createLines();
    createTexts();
    chosenRuneCount = new QLabel(this);
    chosenRuneCount->setGeometry(chosenCountPlace);
    positionCountBox = numberBox(this, positionCountPlace);
    labelCountBox = numberBox(this, labelCountPlace);
    meaningCardBox = numberBox(this, meaningCardPlace);
    lineWidthBox = numberBox(this, lineWidthPlace);
    nameCaption = new QLabel(QStringLiteral("キャスティング名称"), this);
    nameCaption->setGeometry(nameCaptionPlace);
    nameBox = new QLineEdit(this);
    nameBox->setGeometry(nameBoxPlace);
    // The buddy ties the caption to the box, and the accessible name gives the box the caption's
    // text.
    nameCaption->setBuddy(nameBox);
    nameBox->setAccessibleName(nameCaption->text());
    for (int mode = 0; mode < meaningModeCount; ++mode) {
        auto* option = new QRadioButton(QString::fromUtf8(meaningModeCaptions[mode]), this);
        option->setGeometry(meaningModePlace(mode));
        meaningModeButtons[mode] = option;
        // The table's meaning area shows the way chosen, applied or not.
        connect(option, &QRadioButton::toggled, this, [this, mode](bool chosen) {
            // toggled fires also when showEntries checks a button from code, so showing a casting
            // also sets the table's meaning area; the button turned off sends false and is
            // ignored.
            if (chosen)
                layout.setMeaningDisplay(meaningDisplayOf(mode));
        });
    }
    const auto button = [this](const char* caption, const QRect& place) {
        auto* made = new LabelButton(QString::fromUtf8(caption), this);
        made->setGeometry(place);
        return made;
    };
    saveButton = button("保存", saveButtonPlace);
    closeButton = button("閉じる", closeButtonPlace);
    applyButton = button("更新", applyButtonPlace);
    operationsButton = button("操作設定", operationsButtonPlace);
    chooseAllButton = button("全選択", chooseAllPlace);
    clearAllButton = button("全解除", clearAllPlace);
    connectButton(saveButton, [this] { save(); });
    connectButton(closeButton, [this] { close(); });
    connectButton(applyButton, [this] { apply(); });
    connectButton(operationsButton, [this] { emit operationEditorRequested(); });
    connectButton(chooseAllButton, [this] { chooseAllRunes(true); });
    connectButton(clearAllButton, [this] { chooseAllRunes(false); });
    slotZeroControls << saveButton << closeButton << applyButton << operationsButton
                     << chooseAllButton << clearAllButton << chosenRuneCount << positionCountBox
                     << labelCountBox << meaningCardBox << lineWidthBox << nameCaption << nameBox;
    for (QRadioButton* option : meaningModeButtons)
        slotZeroControls << option;
}

void CastingSettingsWindow::createRunePanel() {
    runePanel = new BarSurface(this);
    runePanel->setGeometry(runePanelPlace);
    runePanel->setBackColour(runePanelColour);
    for (int i = 0; i < runeCount; ++i) {
        auto* rune = new LabelButton(QString(), runePanel);
        rune->setGeometry(runeButtonPlace(i));
        rune->setLooks(runeLook, chosenRuneLook);
        runeButtons[i] = rune;
        // Only a left press draws the sunken bevel; any release redraws it raised, and clicked
        // toggles the rune's choice.
        connect(rune, &LabelButton::pressed, this, [this, rune](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                drawBevel(BevelPlace::Toolbar, runePanel, rune, BevelLook::Pressed);
        });
        connect(rune, &LabelButton::released, this, [this, rune] {
            drawBevel(BevelPlace::Toolbar, runePanel, rune, BevelLook::Raised);
        });
        connect(rune, &LabelButton::clicked, this, [this, i] { toggleRune(i); });
    }
}

void CastingSettingsWindow::createLines() {
    for (int k = 0; k < castingLineCount; ++k) {
        auto* check = new QCheckBox(QStringLiteral("ライン%1").arg(k + 1), this);
        check->setGeometry(lineCheckPlace(k));
        lineChecks[k] = check;
        lineFromBoxes[k] = numberBox(this, lineBoxPlace(k, 1200));
        lineToBoxes[k] = numberBox(this, lineBoxPlace(k, 1605));
        slotZeroControls << check << lineFromBoxes[k] << lineToBoxes[k];
    }
}

void CastingSettingsWindow::createTexts() {
    for (const PlacedText& text : windowTexts) {
        auto* label = new QLabel(QString::fromUtf8(text.text), this);
        label->setGeometry(text.place);
        slotZeroControls << label;
    }
}

// bevelFollowsPress draws the pressed and raised bevels on the window; the action runs on clicked.
void CastingSettingsWindow::connectButton(LabelButton* button,
                                          const std::function<void()>& action) {
    bevelFollowsPress(button, BevelPlace::Window, this);
    connect(button, &LabelButton::clicked, this, action);
}

// Rune captions come from the settings by rune number i + 1 before the casting is shown; the
// bevels are drawn raised once, before show().
void CastingSettingsWindow::load() {
    for (int i = 0; i < runeCount; ++i)
        runeButtons[i]->setText(runeCaption(settings, i + 1));
    showCasting();
    for (LabelButton* button :
         {saveButton, closeButton, applyButton, operationsButton, chooseAllButton, clearAllButton})
        drawBevel(BevelPlace::Window, this, button, BevelLook::Raised);
    for (LabelButton* rune : runeButtons)
        drawBevel(BevelPlace::Toolbar, runePanel, rune, BevelLook::Raised);
    show();
}

void CastingSettingsWindow::showCasting() {
    showEntries(entriesOf(session.casting()));
    nameBox->setText(registryName());
    showTitle();
}

// A file the program refused is said in the title, which stays in sight; else the last save.
void CastingSettingsWindow::showTitle() {
    showCastingTitle(*this, &session, lastSave);
}

QString CastingSettingsWindow::registryName() const {
    return CastingRegistry(settings).name(session.slot());
}

void CastingSettingsWindow::applyWindowFonts() {
    for (QWidget* control : slotZeroControls)
        applySlotFont(settings, control, FontSlot::Common);
}

// The runes come from runesChosen, not from the buttons' looks; if no mode button is checked,
// meaningMode keeps 0.
CastingSettingsEntries CastingSettingsWindow::entries() const {
    CastingSettingsEntries typed;
    typed.runes = runesChosen;
    typed.positionCount = positionCountBox->text();
    typed.labelCount = labelCountBox->text();
    typed.meaningCardPosition = meaningCardBox->text();
    for (int k = 0; k < castingLineCount; ++k)
        typed.lines[k] = {lineChecks[k]->isChecked(), lineFromBoxes[k]->text(),
                          lineToBoxes[k]->text()};
    typed.lineWidth = lineWidthBox->text();
    for (int mode = 0; mode < meaningModeCount; ++mode)
        if (meaningModeButtons[mode]->isChecked())
            typed.meaningMode = mode;
    return typed;
}

void CastingSettingsWindow::showEntries(const CastingSettingsEntries& shown) {
    // runesChosen is replaced first, since the buttons' looks and the count label are both drawn
    // from it.
    runesChosen = shown.runes;
    for (int i = 0; i < runeCount; ++i)
        runeButtons[i]->showSelectedLook(runesChosen[i]);
    showChosenRuneCount();
    positionCountBox->setText(shown.positionCount);
    labelCountBox->setText(shown.labelCount);
    meaningCardBox->setText(shown.meaningCardPosition);
    for (int k = 0; k < castingLineCount; ++k) {
        lineChecks[k]->setChecked(shown.lines[k].drawn);
        lineFromBoxes[k]->setText(shown.lines[k].from);
        lineToBoxes[k]->setText(shown.lines[k].to);
    }
    lineWidthBox->setText(shown.lineWidth);
    // A mode outside 0..meaningModeCount - 1 leaves the radio buttons as they were.
    if (shown.meaningMode >= 0 && shown.meaningMode < meaningModeCount)
        meaningModeButtons[shown.meaningMode]->setChecked(true);
}

void CastingSettingsWindow::toggleRune(int index) {
    runesChosen[index] = !runesChosen[index];
    runeButtons[index]->showSelectedLook(runesChosen[index]);
    showChosenRuneCount();
}

void CastingSettingsWindow::chooseAllRunes(bool chosen) {
    runesChosen.fill(chosen);
    for (LabelButton* rune : runeButtons)
        rune->showSelectedLook(chosen);
    showChosenRuneCount();
}

void CastingSettingsWindow::showChosenRuneCount() {
    // Counts the true flags: with 10 runes chosen the label shows 10.
    const auto count = std::count(runesChosen.begin(), runesChosen.end(), true);
    chosenRuneCount->setText(QStringLiteral("使用カード枚数　%1　枚").arg(count));
}

// takeEntries runs first on a copy, so a refused entry leaves the session's casting untouched; the
// name is checked only after every entry has passed.
bool CastingSettingsWindow::apply() {
    const CastingSettingsEntries typed = entries();
    Casting trial = session.casting();
    if (const std::optional<EntryRefusal> refusal = takeEntries(typed, trial)) {
        Messages::current().showOk(refusal->message);
        focusRefused(*refusal);
        return false;
    }
    // A casting goes by its slot's name, which a new one would otherwise lack.
    const QString name = nameBox->text().trimmed();
    if (name.isEmpty()) {
        Messages::current().showOk(QStringLiteral("「キャスティング名称」を入力して下さい。"));
        nameBox->setFocus();
        return false;
    }
    // The rename is reported only when the trimmed name differs from the registry's; the box is
    // then refilled from the registry, so it shows what the registry holds after the report.
    if (name != registryName())
        emit slotRenamed(session.slot(), name);
    nameBox->setText(registryName());
    // The entries already passed on the copy, so the result of this second takeEntries, on the
    // session's casting, is not checked again; the layout's arrangement goes into the same
    // casting.
    session.apply([this, &typed](Casting& casting) {
        takeEntries(typed, casting);
        layout.arrangedInto(casting);
    });
    layout.clearSelection();
    layout.takeSettings(session.casting());
    // markApplied comes after the casting is taken, so arrangedSinceMark, which hasUnappliedEdits
    // reads, starts again from here.
    layout.markApplied();
    // The boxes show what was taken: a count of 100 as 78, say.
    showEntries(entriesOf(session.casting()));
    return true;
}

// selectAll lets the next typing replace the refused text.
void CastingSettingsWindow::focusRefused(const EntryRefusal& refusal) {
    QLineEdit* box = nullptr;
    switch (refusal.field) {
    case EntryField::PositionCount:
        box = positionCountBox;
        break;
    case EntryField::LabelCount:
        box = labelCountBox;
        break;
    case EntryField::MeaningCardPosition:
        box = meaningCardBox;
        break;
    case EntryField::LineFrom:
        // refusal.line is the line index k that takeEntries passed for line ends.
        box = lineFromBoxes[refusal.line];
        break;
    case EntryField::LineTo:
        box = lineToBoxes[refusal.line];
        break;
    case EntryField::LineWidth:
        box = lineWidthBox;
        break;
    case EntryField::Runes:
        // The message names the runes, which are chosen with the mouse.
        return;
    }
    box->setFocus();
    box->selectAll();
}

// apply runs first, and a refusal stops before any write; lastSave and the title change only after
// session.save succeeds.
bool CastingSettingsWindow::save() {
    if (!apply() || !session.save())
        return false;
    lastSave = savedWord(castingFilePath(session.slot()));
    showTitle();
    return true;
}

// Compares text as typed with text rebuilt from the casting, so typing "007" where the casting
// holds 7 counts as an edit; so do any arrangement since markApplied and a trimmed name unlike the
// registry's.
bool CastingSettingsWindow::hasUnappliedEdits() const {
    return entries() != entriesOf(session.casting()) || layout.arrangedSinceMark() ||
           nameBox->text().trimmed() != registryName();
}

bool CastingSettingsWindow::hasUnsavedEdits() const {
    return session.applied() || hasUnappliedEdits();
}

// Dropped edits leave the casting as its file holds it, for the editors still open.
bool CastingSettingsWindow::settleEdits() {
    // With nothing unsaved the window may close at once; otherwise askAboutUnsavedEdits gets save,
    // which can fail and return false, and dropApplied for discarding the edits.
    return !hasUnsavedEdits() ||
           askAboutUnsavedEdits([this] { return save(); }, [this] { session.dropApplied(); },
                                session.title());
}

void CastingSettingsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window colour is filled first, then the label buttons' bevels are painted over it.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    paintLabelButtonBevels(*this, painter);
}

} // namespace vellorin
