/*
 * The casting list window. The constructor creates the controls and then wires them; load() later
 * applies fonts, sets places, loads the background and bar pictures, shows the window and fills in
 * the names of the current casting page. The window has 50 name buttons with number labels beside
 * them, five page buttons on the top bar and a close button on the bottom bar. A hidden line edit
 * is placed over a name for renaming. The page at opening is remembered, and closing clears the
 * open flag and unregisters the window from font handling.
 */
#include "editors/MENU_P.h"

#include "editors/CastingListPlaces.h"
#include "shell/MAIN_P.h"
#include "shell/SlotFonts.h"
#include "shell/platform/Pictures.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/BevelPainting.h"
#include "table/CardPictures.h"
#include "table/LabelButton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace vellorin {

namespace {

constexpr QColor barBackColour(0, 0, 64);

// Captions of the five page buttons. Page i covers slots 50*i+1 to 50*i+50, the same range that
// showPageNames computes.
const QString pageCaptions[5] = {"1 ～ 50", "51 ～ 100", "101 ～ 150", "151 ～ 200", "201 ～ 250"};

} // namespace

MENU_P::MENU_P(MAIN_P& table)
    : QWidget(&table, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      table(table) {
    // Qt deletes the widget once it is closed, so any pointer to it kept elsewhere dangles after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ｷｬｽﾃｨﾝｸﾞ一覧選択"));
    setFont(table.font());
    // The controls must exist before connectControls can connect their signals.
    createControls();
    connectControls();
}

void MENU_P::createControls() {
    Picture2 = new BarSurface(this);
    Picture2->setBackColour(barBackColour);
    for (int i = 0; i < 5; ++i)
        Label2[i] = new LabelButton(pageCaptions[i], Picture2);
    // Label1 runs from 1 to 50 to match slot numbers, so element 0 stays null. Label3 is indexed
    // from 0.
    for (int i = 1; i <= 50; ++i)
        Label1[i] = new LabelButton(QString(), this);
    for (int i = 0; i < 50; ++i) {
        Label3[i] = new QLabel(this);
        Label3[i]->setAlignment(Qt::AlignCenter);
        // A click on a number counts as one on the window's background.
        Label3[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Picture3 = new BarSurface(this);
    Picture3->setBackColour(barBackColour);
    Label4 = new LabelButton(QStringLiteral("閉じる"), Picture3);
    Text1 = new QLineEdit(this);
    Text1->hide();
}

void MENU_P::load() {
    registerFontedWindow(castingListWindowCode, this);
    APPLY_WINDOW_FONTS(castingListWindowCode);
    // Kept so that closeClicked can put back the page that was current when the list opened.
    pageAtOpening = program().castingPage;
    placeControls();
    loadBackground();
    Picture2->setBackgroundPicture(table.Picture2->backgroundPicture());
    Picture3->setBackgroundPicture(table.Picture3->backgroundPicture());

    // The window is shown before keepOuterSize runs, because the frame size is known only once the
    // window is on screen.
    show();
    keepOuterSize();
    for (LabelButton* page : Label2)
        BEV_TW(bevelRaised, Picture2, page, 0);
    BEV_TW(bevelRaised, Picture3, Label4, 0);
    giveButtonsTheirLooks();
    showPageNames();
    open = true;
}

void MENU_P::placeControls() {
    resize(castingListOuterSize);
    // screen() may be null. The window then keeps its position and is only resized.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() -
             QPoint(castingListOuterSize.width() / 2, castingListOuterSize.height() / 2));
    for (int i = 0; i < 5; ++i)
        Label2[i]->setGeometry(pageButtonPlace(i));
    for (int i = 1; i <= 50; ++i) {
        Label1[i]->setGeometry(nameButtonPlace(i));
        // Label3 is indexed from 0, so slot i's number goes in element i-1.
        Label3[i - 1]->setGeometry(slotNumberPlace(i));
    }
    Label4->setGeometry(closeButtonPlace);
}

// MENU_BK as GIF, JPG or BMP, the last format found winning; without any the window
// keeps its colour.
void MENU_P::loadBackground() {
    LOAD_PICTURE_FILE(QStringLiteral("PICT/MENU_BK"), background);
    update();
}

void MENU_P::giveButtonsTheirLooks() {
    const SettingsRecord& s = program().settings;
    const LabelLook normal{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle};
    const LabelLook selected{s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
                             s.barButtonSelectedBackStyle};
    Label4->setLooks(normal, selected);
    for (LabelButton* page : Label2)
        page->setLooks(normal, selected);
    for (int i = 1; i <= 50; ++i)
        Label1[i]->setLooks(normal, selected);
}

void MENU_P::showPageNames() {
    const ProgramState& state = program();
    // For example, castingPage 2 gives first = 100. The labels then read 101 to 150 and the
    // buttons show castingNames[101] to castingNames[150].
    const int first = 50 * state.castingPage;
    for (int i = 1; i <= 50; ++i) {
        Label3[i - 1]->setText(QString::number(first + i));
        Label1[i]->setText(state.settings.castingNames[first + i]);
    }
}

void MENU_P::applyWindowFonts() {
    for (int i = 1; i <= 50; ++i)
        applySlotFont(Label1[i], 12);
    for (LabelButton* page : Label2)
        applySlotFont(page, 0);
    for (QLabel* number : Label3)
        applySlotFont(number, 0);
}

// The window keeps its designed outer size; only a minimised window may differ.
void MENU_P::keepOuterSize() {
    if (isMinimized())
        return;
    // The frame is the outer size minus the client size. For example, an 8x30 frame and a 640x480
    // outer size give a 632x450 client.
    const QSize frame = frameGeometry().size() - size();
    const QSize client = castingListOuterSize - frame;
    // The size is compared first because resize() re-enters resizeEvent, which calls this again.
    // Once the size matches, the calls stop.
    if (size() != client)
        resize(client);
}

void MENU_P::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Stretched with a plain pixel copy.
    if (!background.isNull())
        painter.drawImage(rect(), background);
    paintLabelButtonBevels(*this, painter);
}

void MENU_P::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepOuterSize();
    // Both bars span the full width, one at the top and one at the bottom, each
    // castingListBarHeight tall.
    Picture2->setGeometry(0, 0, width(), castingListBarHeight);
    Picture3->setGeometry(0, height() - castingListBarHeight, width(), castingListBarHeight);
}

void MENU_P::mousePressEvent(QMouseEvent* event) {
    // A click on the background, which includes the number labels because they pass mouse events
    // through, hides the rename box without storing its text.
    Text1->hide();
    event->accept();
}

void MENU_P::closeEvent(QCloseEvent* event) {
    // open is cleared so isOpen reports the list as closed. The window is unregistered from font
    // handling because it is deleted after closing.
    open = false;
    unregisterFontedWindow(this);
    event->accept();
}

} // namespace vellorin
