/*
 * Builds the table window's controls, wires its two bars and lays the window out. The constructor
 * creates every control and then connects the bar and table signals. load() then restores the
 * window's place, fills captions, fonts, card backs and colours, shows the window, docks the bars
 * and draws their bevels. The current page and set live in castingBarPage and commandBarSet, which
 * showCastingBarPage and showCommandSet keep in step with the visible buttons; resizeEvent and
 * drawStartButton read them. Exiting and closing both cancel the run and save, and exitProgram
 * sets closingSaved so closeEvent does not save a second time.
 */
#include "shell/MAIN_P.h"

#include "datafiles/RecordNumbers.h"
#include "editors/CastingList.h"
#include "editors/MENU_P.h"
#include "engine/EngineWaits.h"
#include "shell/BarColumns.h"
#include "shell/ColourNumber.h"
#include "shell/FontDefaults.h"
#include "shell/SlotFonts.h"
#include "shell/help/HelpWindow.h"
#include "shell/platform/Messages.h"
#include "shell/platform/MousePointer.h"
#include "shell/platform/Twips.h"
#include "startup/OPEN_P.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"
#include "table/Bevel.h"
#include "table/BevelPainting.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/TableColours.h"
#include "table/TableImages.h"
#include "table/TableLabel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vellorin {

namespace {

// The client area the tables were designed on, in pixels.
constexpr QSize designedClientSize(792, 452);
// Used by dockBars: the casting bar sits on the top edge, the command bar on the bottom edge, and
// each meaning bar lies just inside one of them.
constexpr int barHeight = 27;
constexpr int meaningBarHeight = 17;
constexpr QColor barBackColour(0, 0, 64);
constexpr QColor startupMessageColour(0xC0, 0, 0);

// Indexed by command number, the same indices runCommand switches on; index 2, the start button,
// has no caption.
const QString commandCaptions[15] = {
    "終了",       "結果一覧表示",       "",         "キャスティング説明", "ヘルプ",   "基本設定",
    "カード設定", "キャスティング設定", "操作設定", "バージョン情報",     "デッキ１", "デッキ２",
    "デッキ３",   "デッキ４",           "デッキ５",
};

QFont tableFont(int pointSize) {
    return QFont(QStringLiteral("ＭＳ Ｐ明朝"), pointSize);
}

} // namespace

// connectBars and connectTable connect to the controls, so createControls must run before them.
MAIN_P::MAIN_P() {
    setFont(tableFont(9));
    createControls();
    connectBars();
    connectTable();
    addHelpKey(this);
    resize(designedClientSize);
    // Needed so mouseMoveEvent fires with no button held, which brings an open casting list back.
    setMouseTracking(true);
    registerFontedWindow(mainWindowCode, this);
}

MAIN_P::~MAIN_P() {
    // Clears the size callback that load installed, which captures this, so nothing calls it after
    // the window is gone.
    setTableSizeSource({});
}

void MAIN_P::createControls() {
    Picture2 = new BarSurface(this);
    Picture2->setBackColour(barBackColour);
    Picture2->setToolTip(QStringLiteral("キャスティング一覧選択"));
    // Label1 is used from 1: index 0 stays null, and the 50 buttons form ten pages of five.
    for (int i = 1; i <= 50; ++i)
        Label1[i] = new LabelButton(QString(), Picture2);
    // The rename box is a child of the casting bar, so castingButtonPressed can copy a casting
    // button's geometry onto it unchanged.
    Text1 = new QLineEdit(Picture2);
    Text1->hide();
    Picture3 = new BarSurface(this);
    Picture3->setBackColour(barBackColour);
    for (int i = 0; i < 15; ++i)
        Label2[i] = new LabelButton(commandCaptions[i], Picture3);

    Picture8 = new QWidget(this);
    Picture10 = new QWidget(this);
    // Both meaning bars start hidden with a yellow fill.
    for (QWidget* bar : {Picture8, Picture10}) {
        bar->setAutoFillBackground(true);
        bar->setPalette(QPalette(Qt::yellow));
        bar->hide();
    }
    Label21 = new TableLabel(Picture8);
    Label21->setCaption(QStringLiteral("正位置"));
    Label22 = new TableLabel(Picture10);
    Label22->setCaption(QStringLiteral("逆位置"));
    Label16[0] = new TableLabel(Picture8);
    Label16[1] = new TableLabel(Picture10);
    Picture4 = new CardSurface(this);
    Picture4->resize(240, 310);
    for (auto& label : Label4)
        label = new TableLabel(Picture4);

    // Cards are used from 1 to 81 and index 0 stays null; Label10 and Label3 below are likewise
    // used from 1 to 78.
    for (int i = 1; i <= 81; ++i)
        Picture1[i] = new CardSurface(this);
    Picture9 = new CardSurface(this);
    Picture19 = new CardSurface(this);
    Picture20 = new CardSurface(this);
    for (auto& pile : Picture12)
        pile = new CardSurface(this);
    for (int i = 1; i <= 78; ++i) {
        Label10[i] = new TableLabel(this);
        Label3[i] = new TableLabel(this);
    }
    Label15 = new TableLabel(this);
    Label15->setFont(tableFont(24));
    Label15->setPalette(QPalette(startupMessageColour, QColor()));
    Label5 = new TableLabel(this);
    Label6 = new TableLabel(this);
    Label14 = new TableLabel(this);
    for (auto& label : Label17)
        label = new TableLabel(this);
    for (auto& label : Label18)
        label = new TableLabel(this);
    Label19 = new LabelButton(QStringLiteral("　リバース　"), this);
    Label20 = new LabelButton(QStringLiteral("　選択　"), this);
    Label19->hide();
    Label20->hide();
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("color: red"));
    Shape1->hide();
    Timer1 = new QTimer(this);

    // Slots 0, 1, 4 and 5 take placeholderCardBack(false), and slots 2, 3, 6 and 7 take
    // placeholderCardBack(true); load shows slot 0 on the cards and slot 2 on the piles.
    Picture7[0] = Picture7[1] = Picture7[4] = Picture7[5] = placeholderCardBack(false);
    Picture7[2] = Picture7[3] = Picture7[6] = Picture7[7] = placeholderCardBack(true);
}

void MAIN_P::connectBars() {
    // Each casting button reports its own 1-based index together with the mouse button, so
    // castingButtonPressed can tell renaming from casting.
    for (int i = 1; i <= 50; ++i)
        connect(Label1[i], &LabelButton::pressed, this,
                [this, i](Qt::MouseButton button) { castingButtonPressed(i, button); });
    // Commands react to the left button only: a press runs the command and a release raises its
    // bevel again.
    for (int i = 0; i < 15; ++i) {
        connect(Label2[i], &LabelButton::pressed, this, [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                commandPressed(i);
        });
        connect(Label2[i], &LabelButton::released, this, [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                commandReleased(i);
        });
    }
    // A press on the bar's background always closes the rename box. The left button opens the
    // casting list and the right button pages on, wrapping after the tenth page: (9 + 1) % 10 = 0.
    connect(Picture2, &BarSurface::pressed, this, [this](Qt::MouseButton button) {
        Text1->hide();
        if (button == Qt::LeftButton)
            openCastingList(*this);
        if (button == Qt::RightButton)
            showCastingBarPage((castingBarPage + 1) % 10);
    });
    // Any mouse button turns to the next set, wrapping: (2 + 1) % 3 = 0.
    connect(Picture3, &BarSurface::pressed, this,
            [this](Qt::MouseButton) { showCommandSet((commandBarSet + 1) % 3); });
    // Pointing at a bar, or pressing the command bar, brings the bar above the cards.
    Picture2->installEventFilter(this);
    Picture3->installEventFilter(this);
    // Only Return commits a rename; editingFinished, which also fires when the box loses focus,
    // just hides it, so leaving the box any other way drops the edit.
    connect(Text1, &QLineEdit::returnPressed, this, &MAIN_P::finishRenaming);
    connect(Text1, &QLineEdit::editingFinished, Text1, &QWidget::hide);
}

void MAIN_P::load() {
    ProgramState& state = program();
    SettingsRecord& settings = state.settings;
    showHourglass();
    // The table's size is taken from the frame size; the destructor clears this callback.
    setTableSizeSource([this] { return frameGeometry().size(); });
    restoreWindowPlace();

    BUILD_OPERATION_NAMES(operationNames);
    mainCaption = messageTitle + QStringLiteral("    ");
    // Page 0 and set 0 are shown before any bevel is drawn, so the right buttons are visible.
    showCastingBarPage(0);
    showCommandSet(0);
    for (int i = 1; i <= 81; ++i)
        Picture1[i]->setPicture(Picture7[0]);
    for (CardSurface* special : {Picture9, Picture19, Picture20})
        special->setPicture(Picture7[0]);
    refreshCastingBarCaptions();
    fillFontDefaults(settings, font().family());

    APPLY_WINDOW_FONTS(mainWindowCode);
    placeBarButtons();
    // These offsets are in twips and become pixels through twipsPerPixel.
    Label21->move(90 / twipsPerPixel, 30 / twipsPerPixel);
    Label22->move(90 / twipsPerPixel, 30 / twipsPerPixel);
    Label16[0]->move(930 / twipsPerPixel, 30 / twipsPerPixel);
    Label16[1]->move(930 / twipsPerPixel, 30 / twipsPerPixel);
    // A draw mode that reads as 0 is replaced by "13".
    double drawMode = readDecimal(settings.lineDrawMode);
    if (drawMode == 0)
        settings.lineDrawMode = QStringLiteral("13");

    OPEN_P::unload();
    loadCardBacksAtStartup(*this);
    pictureDeck = settings.defaultImageDeck;
    pictureSets = pictureSetsOfDeck(0);
    // After loadCardBacksAtStartup the piles take slot 2 and the special cards slot 0 again.
    for (CardSurface* pile : Picture12)
        pile->setPicture(Picture7[2]);
    for (CardSurface* special : {Picture9, Picture19, Picture20})
        special->setPicture(Picture7[0]);
    // Half the card-back size in slot 0, e.g. a 71-pixel width gives 35.5 before rounding.
    assignRounded(Picture7[0].width() / 2.0, cardHalfWidth);
    assignRounded(Picture7[0].height() / 2.0, cardHalfHeight);

    LOAD_PANEL_FRAME(*this);
    APPLY_TABLE_COLOURS(*this);
    setWindowTitle(mainCaption);
    show();
    // The bars are docked once the window shows at its restored size, and the table is measured
    // after docking.
    dockBars();
    MEASURE_TABLE(state.table);
    BUILD_BAR_BACKGROUNDS(*this);
    // Only the first casting page and commands 0..9 get raised bevels here; the deck commands
    // 10..14 get theirs the first time showCommandSet shows them without a bevel.
    for (int i = 1; i <= 5; ++i)
        BEV_BAR(bevelRaised, Picture2, Label1[i], 0);
    for (int i = 0; i <= 9; ++i)
        BEV_BAR(bevelRaised, Picture3, Label2[i], 0);
    if (settings.showBackground == 1)
        SHOW_BACKGROUND(*this, settings.backgroundNumber + 1);
    // This must come after MEASURE_TABLE, because the message is centred on the measured table
    // centre.
    placeStartupMessage();
    showDefaultPointer();
}

void MAIN_P::restoreWindowPlace() {
    const SettingsRecord& settings = program().settings;
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    // A saved place is used only when the window size is kept and both stored sizes are positive;
    // the stored values are in twips.
    if (settings.keepWindowSize == 1 && settings.windowWidth > 0 && settings.windowHeight > 0) {
        const QRect saved(settings.windowLeft / twipsPerPixel, settings.windowTop / twipsPerPixel,
                          settings.windowWidth / twipsPerPixel,
                          settings.windowHeight / twipsPerPixel);
        move(saved.topLeft());
        // The stored size is the frame's, so the frame decorations are subtracted to get the
        // client size.
        resize(saved.size() - (frameGeometry().size() - size()));
        // Without a screen the QRect is empty, so any positive saved size is larger than it and
        // the window maximizes.
        if (settings.windowState == 2 || saved.width() > screen.width() ||
            saved.height() > screen.height())
            setWindowState(Qt::WindowMaximized);
        else if (settings.windowState == 1)
            setWindowState(Qt::WindowMinimized);
    }
    // startMaximized maximizes whatever the saved state was.
    if (settings.startMaximized == 1)
        setWindowState(Qt::WindowMaximized);
}

void MAIN_P::placeBarButtons() {
    const QScreen* screen = this->screen();
    // Without a screen the columns are laid out for a width of 1024.
    const BarColumns columns = barColumns(screen ? screen->geometry().width() : 1024);
    auto place = [&](LabelButton* button, int column) {
        button->setGeometry(columns.left(column), 6, 121, 15);
    };
    // All ten pages share columns 1..5, e.g. Label1[23] is group 4, k 3, so it goes in column 3.
    for (int group = 0; group < 10; ++group)
        for (int k = 1; k <= 5; ++k)
            place(Label1[5 * group + k], k);
    // Commands listed set by set, so n % 5 + 1 gives the column: n = 5 puts command 9 in column 1,
    // the first command of set {9, 5, 6, 7, 8} in showCommandSet.
    const int commandOrder[15] = {0, 1, 2, 3, 4, 9, 5, 6, 7, 8, 10, 11, 12, 13, 14};
    for (int n = 0; n < 15; ++n)
        place(Label2[commandOrder[n]], n % 5 + 1);
}

void MAIN_P::placeStartupMessage() {
    Label15->setCaption(program().settings.tableTitle);
    const TableGeometry& table = program().table;
    Label15->move(table.tableCentreX - Label15->width() / 2,
                  table.tableCentreY - Label15->height() / 2);
    Label15->show();
}

void MAIN_P::applyWindowFonts() {
    for (int i = 1; i <= 50; ++i)
        applySlotFont(Label1[i], 12);
    // Only commands 0..9 take slot 13; the deck commands 10..14 keep the window's font.
    for (int i = 0; i <= 9; ++i)
        applySlotFont(Label2[i], 13);
    for (int i = 1; i <= 78; ++i) {
        applySlotFont(Label10[i], 1);
        applySlotFont(Label3[i], 2);
    }
    applySlotFont(Label6, 3);
    for (QWidget* readOut : {static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label5),
                             static_cast<QWidget*>(Label19), static_cast<QWidget*>(Label20)})
        applySlotFont(readOut, 4);
    for (int i = 0; i < 3; ++i) {
        applySlotFont(Label18[i], 4);
        applySlotFont(Label17[i], 4);
    }
    applySlotFont(Label21, 6);
    applySlotFont(Label22, 7);
    applySlotFont(Label16[0], 6);
    applySlotFont(Label16[1], 7);
    for (TableLabel* panelText : Label4)
        applySlotFont(panelText, 8);
    applySlotFont(Label15, 14);
    applySlotFont(Label16[0], 0);
    applySlotFont(Label16[1], 0);
}

// Page p shows buttons 5p+1..5p+5, e.g. page 2 shows 11..15. A shown button gets a raised bevel
// only if it has none yet, and the rename box is hidden because its slot may leave view.
void MAIN_P::showCastingBarPage(int page) {
    castingBarPage = page;
    Text1->hide();
    for (int i = 1; i <= 50; ++i) {
        const bool shown = i > 5 * page && i <= 5 * page + 5;
        Label1[i]->setVisible(shown);
        if (shown && !Label1[i]->bevel())
            BEV_BAR(bevelRaised, Picture2, Label1[i], 0);
    }
    Picture2->update();
}

// Every command is hidden first, so only the five of the chosen set remain; the sets match the
// column order in placeBarButtons.
void MAIN_P::showCommandSet(int set) {
    commandBarSet = set;
    for (int i = 0; i < 15; ++i)
        Label2[i]->hide();
    const int sets[3][5] = {{0, 1, 2, 3, 4}, {9, 5, 6, 7, 8}, {10, 11, 12, 13, 14}};
    for (int index : sets[set]) {
        Label2[index]->show();
        if (!Label2[index]->bevel())
            BEV_BAR(bevelRaised, Picture3, Label2[index], 0);
    }
    Picture3->update();
}

void MAIN_P::refreshCastingBarCaptions() {
    // Casting page c maps buttons 1..50 to names 50c+1..50c+50, e.g. page 1 gives names 51..100.
    const int first = 50 * program().castingPage;
    for (int i = 1; i <= 50; ++i)
        Label1[i]->setText(program().settings.castingNames[first + i]);
}

void MAIN_P::drawStartButton(int state) {
    // The start button shows only in set 0, so its bevel is drawn only there.
    if (commandBarSet == 0)
        BEV_BAR(state, Picture3, Label2[2], 0);
}

void MAIN_P::dockBars() {
    Picture2->setGeometry(0, 0, width(), barHeight);
    Picture3->setGeometry(0, height() - barHeight, width(), barHeight);
    Picture8->setGeometry(0, barHeight, width(), meaningBarHeight);
    Picture10->setGeometry(0, height() - barHeight - meaningBarHeight, width(), meaningBarHeight);
}

void MAIN_P::setBackgroundPicture(const QImage& picture) {
    background = picture;
    update();
}

void MAIN_P::clearBackgroundPicture() {
    background = QImage();
    update();
}

void MAIN_P::drawLine(const DrawnLine& line) {
    lines.push_back(line);
    update();
}

void MAIN_P::clearDrawing() {
    lines.clear();
    update();
}

void MAIN_P::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background image is drawn unscaled at the origin, then the lines in the order they were
    // added. An inverting line uses RasterOp_NotDestination, which inverts the pixels beneath it.
    // The mode is reset before the bevels so they are not inverted.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!background.isNull())
        painter.drawImage(0, 0, background);
    for (const DrawnLine& line : lines) {
        painter.setCompositionMode(line.inverting ? QPainter::RasterOp_NotDestination
                                                  : QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(line.colour, line.width));
        painter.drawLine(line.line);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintLabelButtonBevels(*this, painter);
}

void MAIN_P::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dockBars();
    // After docking, the current casting page's five buttons and commands 0..9 are raised again,
    // and the table is measured at its new size.
    for (int i = 5 * castingBarPage + 1; i <= 5 * castingBarPage + 5; ++i)
        BEV_BAR(bevelRaised, Picture2, Label1[i], 0);
    for (int i = 0; i <= 9; ++i)
        BEV_BAR(bevelRaised, Picture3, Label2[i], 0);
    MEASURE_TABLE(program().table);
}

void MAIN_P::mousePressEvent(QMouseEvent* event) {
    Text1->hide();
    // A right click on the background emits tableRightClicked, which connectTable ties to
    // startOrAdvance.
    if (event->button() == Qt::RightButton)
        emit tableRightClicked();
    event->accept();
}

void MAIN_P::mouseMoveEvent(QMouseEvent* event) {
    // While the casting list is open, pointing at the table brings the list back.
    if (QWidget* list = castingListWindow()) {
        if (list->isMinimized())
            list->showNormal();
        list->activateWindow();
    }
    QWidget::mouseMoveEvent(event);
}

void MAIN_P::closeEvent(QCloseEvent* event) {
    cancelRun();
    // A close from the window manager saves with negative positions clamped, unless exitProgram
    // has already saved.
    if (!closingSaved)
        saveOnClosing(true);
    event->accept();
}

void MAIN_P::exitProgram() {
    cancelRun();
    saveOnClosing(false);
    // Set before close() so closeEvent does not save again.
    closingSaved = true;
    showDefaultPointer();
    close();
}

} // namespace vellorin
