/*
 * Builds a fixed 360×250 window of centred labels and two bevelled label buttons, each placed at
 * fixed pixel coordinates. The constructor creates every control and wires its signals. addButton
 * gives each button a raised bevel that turns pressed and back as the mouse goes down and up, and
 * paintEvent fills the background before painting those bevels. applyWindowFonts reads the font
 * slots from the settings, which the window holds by reference, so the settings must outlive the
 * window.
 */
#include "shell/VersionWindow.h"

#include "datafiles/RecordText.h"
#include "datafiles/SettingsRecord.h"
#include "platform/FileManager.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

namespace vellorin {

namespace {

constexpr QSize windowSize(360, 250);
constexpr QRect dataFolderPlace(12, 126, 336, 48);
constexpr QRect openFolderButtonPlace(120, 182, 121, 15);
constexpr QRect closeButtonPlace(120, 212, 121, 15);

// The label spans the whole window width, so AlignCenter centres the text across the window and
// callers only choose the vertical band.
QLabel* centredLabel(const QString& text, int top, int height, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, top, windowSize.width(), height);
    return label;
}

} // namespace

VersionWindow::VersionWindow(const SettingsRecord& settings, QWidget* owner)
    : ToolWindow({.name = QStringLiteral("バージョン情報"),
                  .fonts = WindowCode::Version,
                  .helpPage = QStringLiteral("commands.html#command-bar"),
                  .minimises = false},
                 owner),
      settings(settings) {
    setFixedSize(windowSize);
    setFont(QFont(QStringLiteral("ＭＳ Ｐ明朝"), 9));
    programName = centredLabel(messageTitle, 24, 40, this);
    // Copies the label's current font and changes only its size to 24 points, so the title keeps
    // the family set on the window.
    QFont title = programName->font();
    title.setPointSize(24);
    programName->setFont(title);
    programVersion = centredLabel(
        QStringLiteral("バージョン %1").arg(QStringLiteral(VELLORIN_VERSION)), 76, 20, this);
    dataVersionText = centredLabel(QStringLiteral("データファイル バージョン %1").arg(dataVersion),
                                   100, 20, this);
    // The whole path, which the user may select and copy, however long it is.
    dataFolderText = new QLabel(
        QStringLiteral("データフォルダ\n%1").arg(QDir::toNativeSeparators(programFolder)), this);
    dataFolderText->setAlignment(Qt::AlignCenter);
    dataFolderText->setWordWrap(true);
    dataFolderText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The 336-pixel width leaves a 12-pixel margin on each side, and word wrap lets a long path
    // fill the 48-pixel-high box.
    dataFolderText->setGeometry(dataFolderPlace);
    openFolderButton = addButton(QStringLiteral("フォルダを開く"), openFolderButtonPlace);
    connect(openFolderButton, &LabelButton::clicked, this, &VersionWindow::openDataFolder);
    closeButton = addButton(QStringLiteral("OK"), closeButtonPlace);
    connect(closeButton, &LabelButton::clicked, this, &QWidget::close);
    // Makes the OK button the one Enter presses.
    enterButton = closeButton;
}

VersionWindow::~VersionWindow() = default;

LabelButton* VersionWindow::addButton(const QString& caption, const QRect& place) {
    auto* button = new LabelButton(caption, this);
    button->setGeometry(place);
    // Each lambda captures the button, so a press and a release redraw the bevel only for that
    // button.
    connect(button, &LabelButton::pressed, this,
            [this, button] { drawBevel(BevelPlace::Window, this, button, BevelLook::Pressed); });
    connect(button, &LabelButton::released, this,
            [this, button] { drawBevel(BevelPlace::Window, this, button, BevelLook::Raised); });
    // Draws the raised bevel once before any click, so the button has a frame from the start.
    drawBevel(BevelPlace::Window, this, button, BevelLook::Raised);
    return button;
}

void VersionWindow::openDataFolder() {
    // On failure the user only gets a message, and the window stays open.
    if (!showInFileManager(programFolder))
        Messages::current().showOk(QStringLiteral("データフォルダを開けませんでした。"));
}

void VersionWindow::applyWindowFonts() {
    // programName is left out of this list, so it keeps its 24-point title font when the settings'
    // fonts are applied.
    for (QWidget* text : std::initializer_list<QWidget*>{
             programVersion, dataVersionText, dataFolderText, openFolderButton, closeButton})
        applySlotFont(settings, text, FontSlot::Common);
}

void VersionWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is filled first because the bevels are painted on top of it.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    paintLabelButtonBevels(*this, painter);
}

} // namespace vellorin
