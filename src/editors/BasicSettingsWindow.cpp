/*
 * Builds the basic settings window, a fixed-size tool window whose three pages lie stacked above
 * one row of bottom buttons, together with the helpers that make its label-buttons and captions.
 * load copies the registry names, the locks and the edited font slots from program.settings into
 * working copies, fills the pages and shows the registry page. save puts those copies back through
 * applyEdits, re-applies the fonts of the windows in fontOrder, writes the settings file and emits
 * settingsApplied. keepOuterSize runs on load, on resize and on move, and holds the framed window
 * at basicSettingsOuterSize.
 */
#include "editors/BasicSettingsWindow.h"

#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "editors/BasicSettingsPlaces.h"
#include "editors/ColourSample.h"
#include "editors/SavedWord.h"
#include "platform/MousePointer.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTextEdit>

namespace vellorin {

namespace {

// A page of the window: its label-buttons show their bevels on it.
class SettingsPage final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintLabelButtonBevels(*this, painter);
    }
};

// Saved fonts reach the open windows in this order.
constexpr WindowCode fontOrder[] = {
    WindowCode::Version,         WindowCode::CardEditor,
    WindowCode::ResultList,      WindowCode::CastingDescription,
    WindowCode::Table,           WindowCode::CastingList,
    WindowCode::OperationEditor, WindowCode::BasicSettings,
    WindowCode::CastingSettings,
};

} // namespace

// A window of fixed size that may be minimised, never maximised.
BasicSettingsWindow::BasicSettingsWindow(ProgramData& program, QWidget* owner)
    : ToolWindow({.name = QStringLiteral("基本設定"),
                  .fonts = WindowCode::BasicSettings,
                  .helpPage = QStringLiteral("editors.html#basic-settings")},
                 owner),
      program(program) {
    // The window starts at the full outer size; keepOuterSize later takes the frame off it.
    resize(basicSettingsOuterSize);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, basicSettingsWindowColour);
    colours.setColor(QPalette::WindowText, basicSettingsCaptionColour);
    setPalette(colours);
    // Autofill lets the window colour set above fill the background.
    setAutoFillBackground(true);
    // The pages must exist before the create functions put controls on them. The bottom buttons
    // use registryNameBox, startupMessageBox and colourList only when clicked, after every page is
    // built.
    registryPage = new SettingsPage(this);
    parameterPage = new SettingsPage(this);
    screenPage = new SettingsPage(this);
    createBottomButtons();
    createParameterPage();
    createScreenPage();
    createRegistryPage();
}

BasicSettingsWindow::~BasicSettingsWindow() = default;

LabelButton* BasicSettingsWindow::addButton(const QString& caption, QWidget* page,
                                            const QRect& place, ActsOn actsOn,
                                            std::function<void()> action) {
    // The button starts raised. A left press draws it pressed and a left release raises it again;
    // other mouse buttons change nothing.
    auto* button = new LabelButton(caption, page);
    button->setGeometry(place);
    drawBevel(BevelPlace::Window, page, button, BevelLook::Raised);
    connect(button, &LabelButton::pressed, this,
            [page, button, actsOn, action](Qt::MouseButton mouseButton) {
                if (mouseButton != Qt::LeftButton)
                    return;
                drawBevel(BevelPlace::Window, page, button, BevelLook::Pressed);
                if (actsOn == ActsOn::Press)
                    action();
            });
    connect(button, &LabelButton::released, this, [page, button](Qt::MouseButton mouseButton) {
        if (mouseButton == Qt::LeftButton)
            drawBevel(BevelPlace::Window, page, button, BevelLook::Raised);
    });
    // With Press the click is never connected, so an action runs once, either on the press or on
    // the click.
    if (actsOn == ActsOn::Click)
        connect(button, &LabelButton::clicked, this, std::move(action));
    return button;
}

QLabel* BasicSettingsWindow::addCaption(const QString& text, QWidget* page, const QRect& place) {
    auto* label = new QLabel(text, page);
    // Plain text makes captions show their characters as they are, with no markup read.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

void BasicSettingsWindow::createBottomButtons() {
    // The bottom buttons sit on the window itself rather than on a page, so they show whichever
    // page is up. Their positions run 0..4 from the left.
    const auto bottom = [this](int fromLeft, const char16_t* caption,
                               std::function<void()> action) {
        return addButton(QString::fromUtf16(caption), this, bottomButtonPlace(fromLeft),
                         ActsOn::Click, std::move(action));
    };
    registryPageButton = bottom(0, u"ｷｬｽﾃｨﾝｸﾞ登録", [this] {
        showPage(registryPage);
        registryNameBox->setFocus();
    });
    parameterPageButton = bottom(1, u"ﾊﾟﾗﾒｰﾀ設定", [this] {
        showPage(parameterPage);
        startupMessageBox->setFocus();
    });
    screenPageButton = bottom(2, u"画面設定", [this] {
        showPage(screenPage);
        colourList->setFocus();
    });
    saveButton = bottom(3, u"保存", [this] { save(); });
    closeButton = bottom(4, u"閉じる", [this] { close(); });
}

void BasicSettingsWindow::load() {
    showHourglass();
    const SettingsRecord& s = program.settings;
    // The working copies are made before the pages are filled, so the pages and the toggles show
    // the values from the settings.
    registry.registryNames = s.castingNames;
    registryLocked = s.castingLocked;
    // Only the first editedFontSlotCount font slots are copied; any slots after them stay in the
    // settings untouched.
    std::copy_n(s.fontNames.begin(), editedFontSlotCount, editFontNames.begin());
    std::copy_n(s.fontSizes.begin(), editedFontSlotCount, editFontSizes.begin());
    fillParameterPage();
    showColourToggles();
    showRegistryPage(0);
    fillCopyLists();
    showPage(registryPage);
    show();
    // Runs after show, since the frame may be known only once the window is shown.
    keepOuterSize();
    registryNameBox->setFocus();
    showDefaultPointer();
}

// The window keeps its designed outer size, whatever frame the window system gives it.
void BasicSettingsWindow::keepOuterSize() {
    // If the frame adds 8 to the width and 31 to the height, the inside becomes the outer size
    // less (8, 31). setFixedSize runs only when the size differs, so the calls from later resize
    // and move events change nothing once the size holds.
    const QSize frame = frameGeometry().size() - size();
    const QSize inside = basicSettingsOuterSize - frame;
    if (minimumSize() != inside || maximumSize() != inside)
        setFixedSize(inside);
}

void BasicSettingsWindow::showPage(QWidget* page) {
    // Exactly one page shows; every other page hides.
    for (QWidget* each : {registryPage, parameterPage, screenPage})
        each->setVisible(each == page);
}

void BasicSettingsWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    QList<QWidget*> controls;
    // Collects the labels, check boxes, combo boxes, line edits, text edits and list widgets among
    // all the window's descendants, on every page.
    for (QLabel* label : findChildren<QLabel*>())
        controls << label;
    for (QCheckBox* check : findChildren<QCheckBox*>())
        controls << check;
    for (QComboBox* list : findChildren<QComboBox*>())
        controls << list;
    for (QLineEdit* box : findChildren<QLineEdit*>())
        controls << box;
    for (QTextEdit* box : findChildren<QTextEdit*>())
        controls << box;
    for (QListWidget* list : findChildren<QListWidget*>())
        controls << list;
    // The font sample shows the font of the chosen slot, not the window's.
    controls.removeAll(fontSample);
    for (QWidget* control : controls)
        applySlotFont(settings, control, FontSlot::Common);
    // After the fonts change, the colour sample's text is centred again.
    colourSample->centreText();
}

bool BasicSettingsWindow::applyEdits() {
    const auto timings = enteredTimings();
    // A refused timing stops here, before anything is written, so the settings stay as they were.
    if (!timings)
        return false;
    SettingsRecord& s = program.settings;
    s.castingNames = registry.registryNames;
    s.castingLocked = registryLocked;
    readParameterPage(*timings);
    // Only the first editedFontSlotCount entries of the settings' arrays are overwritten.
    std::copy(editFontNames.begin(), editFontNames.end(), s.fontNames.begin());
    std::copy(editFontSizes.begin(), editFontSizes.end(), s.fontSizes.begin());
    // The qualified call reaches the free function for each window code, not this member. It runs
    // only once the settings hold the new fonts.
    for (WindowCode code : fontOrder)
        vellorin::applyWindowFonts(code);
    return true;
}

bool BasicSettingsWindow::applyAndSave() {
    if (!applyEdits())
        return false;
    showHourglass();
    saveSettings(program.settings);
    // The signal comes after the file is written, so listeners see the settings as saved.
    emit settingsApplied();
    showDefaultPointer();
    return true;
}

void BasicSettingsWindow::save() {
    if (!applyAndSave())
        return;
    // The copy lists are filled again from the saved registry, and the title shows the word for
    // the settings file.
    fillCopyLists();
    showTitleWithWord(*this, name(), savedWord(settingsFilePath()));
}

void BasicSettingsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paints the bevels of the bottom buttons, which lie on the window itself rather than on a
    // page.
    paintLabelButtonBevels(*this, painter);
}

// The pages take the window's width and reach down to the bottom buttons.
void BasicSettingsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepOuterSize();
    for (QWidget* page : {registryPage, parameterPage, screenPage})
        page->setGeometry(0, 0, width(), bottomButtonPlace(0).top());
}

// The window system may tell the frame it gives the window only after it has shown it.
void BasicSettingsWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    keepOuterSize();
}

} // namespace vellorin
