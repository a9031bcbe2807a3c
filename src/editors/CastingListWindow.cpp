/*
 * A fixed-size tool window that lists the casting names of one page, fifty at a time with their
 * slot numbers. Five page buttons sit on a top bar and the close button on a bottom bar. The
 * constructor builds and connects the controls, but the list appears only through load. load
 * records the page at opening, places the controls, loads the background picture, shows the window
 * and paints bevels, colours and names. keepOuterSize runs again on every resize and move.
 */
#include "editors/CastingListWindow.h"

#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "editors/CastingListPlaces.h"
#include "platform/Pictures.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/BevelPainting.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"
#include "widgets/SlotFonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vellorin {

namespace {

constexpr QColor barBackColour(0, 0, 64);
// Light on the dark list background.
constexpr QColor slotNumberColour(0xF0, 0xE6, 0xC8);

// One caption per page, five pages of fifty slots.
const QString pageCaptions[5] = {"1 ～ 50", "51 ～ 100", "101 ～ 150", "151 ～ 200", "201 ～ 250"};

} // namespace

// A dialog of fixed size: the list has nothing to show in a larger window, and neither
// minimises nor maximises.
CastingListWindow::CastingListWindow(ProgramData& program, QWidget* owner,
                                     const QImage& topBarPicture, const QImage& bottomBarPicture)
    : ToolWindow({.name = QStringLiteral("ｷｬｽﾃｨﾝｸﾞ一覧選択"),
                  .fonts = WindowCode::CastingList,
                  .helpPage = QStringLiteral("commands.html#casting-bar"),
                  .minimises = false},
                 owner),
      program(program) {
    createControls();
    connectControls();
    pageBar->setBackgroundPicture(topBarPicture);
    bottomBar->setBackgroundPicture(bottomBarPicture);
}

CastingListWindow::~CastingListWindow() = default;

void CastingListWindow::createControls() {
    pageBar = new BarSurface(this);
    pageBar->setBackColour(barBackColour);
    for (int i = 0; i < 5; ++i)
        pageButtons[i] = new LabelButton(pageCaptions[i], pageBar);
    for (int i = 1; i <= 50; ++i)
        nameButtons[i] = new LabelButton(QString(), this);
    // slotNumbers are indexed from 0 while nameButtons are indexed from 1, so name button i pairs
    // with number i - 1.
    for (QLabel*& number : slotNumbers) {
        number = new QLabel(this);
        number->setTextFormat(Qt::PlainText);
        number->setAlignment(Qt::AlignCenter);
        QPalette colours = number->palette();
        colours.setColor(QPalette::WindowText, slotNumberColour);
        number->setPalette(colours);
        // A click on a number counts as one on the window's background.
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bottomBar = new BarSurface(this);
    bottomBar->setBackColour(barBackColour);
    closeButton = new LabelButton(QStringLiteral("閉じる"), bottomBar);
    renameBox = new RenameBox(this);
}

void CastingListWindow::load() {
    // Remembered so that closeClicked can return the page to it.
    pageAtOpening = program.castingPage;
    placeControls();
    // MENU_BK as GIF, JPG or BMP, the last format found winning; without any the window
    // keeps its colour.
    loadPictureFile(QStringLiteral("PICT/MENU_BK"), background);
    show();
    keepOuterSize();
    for (LabelButton* page : pageButtons)
        drawBevel(BevelPlace::WindowBar, pageBar, page, BevelLook::Raised);
    drawBevel(BevelPlace::WindowBar, bottomBar, closeButton, BevelLook::Raised);
    applyColours();
    showPageNames();
}

void CastingListWindow::placeControls() {
    resize(castingListOuterSize);
    for (int i = 0; i < 5; ++i)
        pageButtons[i]->setGeometry(pageButtonPlace(i));
    for (int i = 1; i <= 50; ++i) {
        nameButtons[i]->setGeometry(nameButtonPlace(i));
        slotNumbers[i - 1]->setGeometry(slotNumberPlace(i));
    }
    closeButton->setGeometry(closeButtonPlace);
}

void CastingListWindow::applyColours() {
    const SettingsRecord& s = program.settings;
    const LabelLook normal{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle};
    const LabelLook selected{s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
                             s.barButtonSelectedBackStyle};
    closeButton->setLooks(normal, selected);
    for (LabelButton* page : pageButtons)
        page->setLooks(normal, selected);
    for (int i = 1; i <= 50; ++i)
        nameButtons[i]->setLooks(normal, selected);
}

void CastingListWindow::showPageNames() {
    for (int i = 1; i <= castingsPerPage; ++i) {
        // Each label shows the slot number, not the button index, so the numbers change with the
        // page while buttons 1..50 stay in place.
        const int slot = slotOnPage(program.castingPage, i);
        slotNumbers[i - 1]->setText(QString::number(slot));
        nameButtons[i]->setText(program.settings.castingNames[slot]);
    }
}

void CastingListWindow::showName(int button, const QString& name) {
    if (button >= 1 && button <= 50)
        nameButtons[button]->setText(name);
}

void CastingListWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    for (int i = 1; i <= 50; ++i)
        applySlotFont(settings, nameButtons[i], FontSlot::CastingBar);
    for (LabelButton* page : pageButtons)
        applySlotFont(settings, page, FontSlot::Common);
    for (QLabel* number : slotNumbers)
        applySlotFont(settings, number, FontSlot::Common);
}

// The window keeps its designed outer size, whatever frame the window system gives it.
void CastingListWindow::keepOuterSize() {
    // For example, a frame adding 16 by 39 pixels leaves an inside of the designed outer size less
    // 16 by 39.
    const QSize frame = frameGeometry().size() - size();
    const QSize inside = castingListOuterSize - frame;
    // The comparison makes the call do nothing when the size already fits, so the resize that
    // setFixedSize itself causes does not set it again.
    if (minimumSize() != inside || maximumSize() != inside)
        setFixedSize(inside);
}

void CastingListWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The palette colour goes down first, so the window keeps its colour when no background
    // picture was found.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Stretched with a plain pixel copy.
    if (!background.isNull())
        painter.drawImage(rect(), background);
    // Bevels are painted last, over the background.
    paintLabelButtonBevels(*this, painter);
}

void CastingListWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepOuterSize();
    // Both bars span the full width, one at the top and one at the bottom, each
    // castingListBarHeight pixels high.
    pageBar->setGeometry(0, 0, width(), castingListBarHeight);
    bottomBar->setGeometry(0, height() - castingListBarHeight, width(), castingListBarHeight);
}

// The window system may tell the frame it gives the window only after it has shown it.
void CastingListWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    keepOuterSize();
}

void CastingListWindow::mousePressEvent(QMouseEvent* event) {
    // Any press on the background hides the rename box and drops a rename in progress; the event
    // is accepted so it goes no further.
    renameBox->hide();
    event->accept();
}

} // namespace vellorin
