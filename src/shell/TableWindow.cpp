#include "shell/TableWindow.h"

#include "datafiles/CastingRegistry.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/TableMeasures.h"
#include "editors/CardNumberPanel.h"
#include "editors/CastingEditSession.h"
#include "editors/CastingListWindow.h"
#include "engine/CastingEngine.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/RandomSource.h"
#include "results/ReadingResults.h"
#include "shell/BarColumns.h"
#include "shell/help/HelpWindow.h"
#include "table/CardPictures.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/FontDefaults.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"
#include "widgets/RenameBox.h"
#include "widgets/SlotFonts.h"
#include "widgets/WindowAccessible.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vellorin {

namespace {

constexpr QColor barBackColour(0, 0, 64);
constexpr QSize barButtonSize(121, 15);
constexpr int barButtonTop = 6;
// The casting bar's page and its two buttons, at the bar's right end beyond the fifth column.
constexpr QSize pageTurnButtonSize(15, 15);
constexpr QSize pageReadoutSize(32, 15);
constexpr int pageControlGap = 2;
constexpr int pageControlRightMargin = 4;
// The bars' five columns lie a sixth of the width apart; below this width their buttons
// would touch.
constexpr int leastGapBetweenBarButtons = 6;
constexpr int leastWidthForBarButtons = 6 * (barButtonSize.width() + leastGapBetweenBarButtons);

const QString commandCaptions[commandCount] = {
    "終了",       "結果一覧表示",       "",         "キャスティング説明", "ヘルプ",   "基本設定",
    "カード設定", "キャスティング設定", "操作設定", "バージョン情報",     "デッキ１", "デッキ２",
    "デッキ３",   "デッキ４",           "デッキ５",
};

// The commands of each set, from left to right.
constexpr Command commandSets[3][5] = {
    {Command::Exit, Command::ResultList, Command::Start, Command::CastingDescription,
     Command::Help},
    {Command::Version, Command::BasicSettings, Command::CardEditor, Command::CastingSettings,
     Command::OperationEditor},
    {Command(10), Command(11), Command(12), Command(13), Command::LastDeck},
};

// The commands of the first two sets, which the window draws raised whenever it can.
constexpr int raisedCommandCount = 10;

QImage barPicture(const QString& tileName, int width) {
    QImage tile = placeholderBarTile();
    loadPictureFile(tileName, tile);
    return tiledBar(tile, width);
}

} // namespace

TableWindow::TableWindow(ProgramData& program) : program(program) {
    makeWindowsAccessible();
    setFont(QFont(QStringLiteral("ＭＳ Ｐ明朝"), 9));
    table = new TableWidget(program.settings, this);
    results_ = std::make_unique<ReadingResults>(program, *table);
    // Each run draws from a generator of its own, seeded from the program's.
    engine_ = std::make_unique<CastingEngine>(program, *table, *this, *this, [] {
        auto random = std::make_unique<MersenneRandomSource>();
        random->seed(RandomSource::current().draw());
        return random;
    });
    createBars();
    connectBars();
    connectTable();
    createArrangingBars();
    connectArrangingBars();
    answerKeys();
    addHelpKey(this, [this](const QString& page) { openHelp(page); });
    toolWindows = new ToolWindows(*this, [this] { return spreadOnDesktop(); });
    resize(designedClientSize);
    // The shipped castings are laid out for the designed size; smaller, their spreads and the
    // bars' buttons would not fit.
    setMinimumSize(std::max(designedClientSize.width(), leastWidthForBarButtons),
                   designedClientSize.height());
    registerFontedWindow(WindowCode::Table, this);
}

TableWindow::~TableWindow() {
    // The engine's runs go before the table they show on.
    engine_.reset();
}

QRect TableWindow::spreadOnDesktop() const {
    const QRect spread = table->spreadBounds();
    return spread.isEmpty() ? QRect() : QRect(table->mapToGlobal(spread.topLeft()), spread.size());
}

void TableWindow::createBars() {
    castingBar = new BarSurface(this);
    castingBar->setAccessibleName(QStringLiteral("キャスティングバー"));
    castingBar->setBackColour(barBackColour);
    castingBar->setToolTip(
        QStringLiteral("キャスティング一覧選択（右クリック・ホイール：次のページ）"));
    for (int i = 1; i <= 50; ++i) {
        castingButtons[i] = new LabelButton(QString(), castingBar);
        castingButtons[i]->setToolTip(QStringLiteral("右クリック：名前の変更、次のページ"));
    }
    renameBox = new RenameBox(castingBar);
    previousPageButton =
        new PageTurnButton(QStringLiteral("◀"), QStringLiteral("前のページ"), castingBar);
    castingBarPageReadout = new QLabel(castingBar);
    castingBarPageReadout->setTextFormat(Qt::PlainText);
    castingBarPageReadout->setAlignment(Qt::AlignCenter);
    nextPageButton =
        new PageTurnButton(QStringLiteral("▶"), QStringLiteral("次のページ"), castingBar);
    castingButtonMenu = new QMenu(this);
    commandBar = new BarSurface(this);
    commandBar->setAccessibleName(QStringLiteral("コマンドバー"));
    commandBar->setBackColour(barBackColour);
    commandBar->setToolTip(QStringLiteral("クリック・右クリック・ホイール：次のページ"));
    for (int i = 0; i < commandCount; ++i)
        commandButtons[i] = new LabelButton(commandCaptions[i], commandBar);
}

std::vector<QWidget*> TableWindow::commandButtonsInBarOrder() const {
    std::vector<QWidget*> buttons;
    for (const auto& set : commandSets)
        for (Command command : set)
            buttons.push_back(commandButton(command));
    return buttons;
}

LabelButton* TableWindow::commandButton(Command command) const {
    return commandButtons[static_cast<int>(command)];
}

void TableWindow::load() {
    SettingsRecord& settings = program.settings;
    showHourglass();
    restoreWindowPlace();
    showCastingBarPage(0);
    showCommandSet(0);
    refreshCastingBarCaptions();
    fillFontDefaults(settings, font().family());
    vellorin::applyWindowFonts(WindowCode::Table);
    placeBarButtons();
    if (readDecimal(settings.lineDrawMode) == 0)
        settings.lineDrawMode = QStringLiteral("13");
    table->loadPictures();
    applyColours();
    setWindowTitle(messageTitle);
    show();
    dockBars();
    buildBarBackgrounds();
    for (int i = 1; i <= 5; ++i)
        drawBevel(BevelPlace::Bar, castingBar, castingButtons[i], BevelLook::Raised);
    for (int i = 0; i < raisedCommandCount; ++i)
        drawBevel(BevelPlace::Bar, commandBar, commandButtons[i], BevelLook::Raised);
    table->showStartupScreen();
    // The keyboard begins where a reading does: at the first casting.
    castingButtons[1]->setFocus();
    showDefaultPointer();
}

void TableWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    const double zoom = barZoom();
    const auto apply = [&](QWidget* control, FontSlot slot) {
        applyZoomedSlotFont(settings, control, slot, barFontsZoom, zoom);
    };
    for (int i = 1; i <= 50; ++i)
        apply(castingButtons[i], FontSlot::CastingBar);
    for (QWidget* pageControl :
         std::initializer_list<QWidget*>{previousPageButton, castingBarPageReadout, nextPageButton})
        apply(pageControl, FontSlot::CastingBar);
    for (int i = 0; i < raisedCommandCount; ++i)
        apply(commandButtons[i], FontSlot::CommandBar);
    barFontsZoom = zoom;
    table->applyFonts();
    arrangingToolbar->applyFonts(settings);
    cardNumberPanel->applyFonts(settings);
}

void TableWindow::applyColours() {
    table->applyColours();
    const SettingsRecord& s = program.settings;
    const LabelLook normal{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle};
    const LabelLook selected{s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
                             s.barButtonSelectedBackStyle};
    for (int i = 1; i <= 50; ++i)
        castingButtons[i]->setLooks(normal, selected);
    for (LabelButton* command : commandButtons)
        command->setLooks(normal, selected);
    previousPageButton->setLook(normal);
    nextPageButton->setLook(normal);
    applyLabelLook(*castingBarPageReadout, normal);
}

double TableWindow::barZoom() const {
    // In steps of 5 %, as the table's own zoom, so that resizing seldom changes it.
    const double room = std::floor(20.0 * width() / leastWidthForBarButtons) / 20;
    return std::min(table->zoomFactor(), std::max(1.0, room));
}

// The five columns spread over the window's width, so that every button stays in reach
// whatever the window's size.
void TableWindow::placeBarButtons() {
    const BarColumns columns = barColumns(width());
    // Grown with the table, a button stays narrower than its column.
    const ZoomMapping bar{barZoom()};
    const QSize size(
        std::min(bar.toScreen(barButtonSize.width()),
                 std::max(barButtonSize.width(), columns.f - leastGapBetweenBarButtons)),
        bar.toScreen(barButtonSize.height()));
    const auto place = [&](LabelButton* button, int column) {
        button->setGeometry(QRect(QPoint(columns.left(column), bar.toScreen(barButtonTop)), size));
    };
    for (int group = 0; group < 10; ++group)
        for (int k = 1; k <= 5; ++k)
            place(castingButtons[5 * group + k], k);
    for (const auto& set : commandSets)
        for (int column = 1; column <= 5; ++column)
            place(commandButton(set[column - 1]), column);
    placePageControl();
}

void TableWindow::placePageControl() {
    const ZoomMapping bar{barZoom()};
    const QSize turnSize = bar.toScreen(pageTurnButtonSize);
    const QSize readoutSize = bar.toScreen(pageReadoutSize);
    QPoint at(width() - pageControlRightMargin - 2 * turnSize.width() - readoutSize.width() -
                  2 * pageControlGap,
              bar.toScreen(barButtonTop));
    for (QWidget* control : std::initializer_list<QWidget*>{
             previousPageButton, castingBarPageReadout, nextPageButton}) {
        const QSize size = control == castingBarPageReadout ? readoutSize : turnSize;
        control->setGeometry(QRect(at, size));
        at.rx() += size.width() + pageControlGap;
    }
}

void TableWindow::dockBars() {
    table->setGeometry(rect());
    const int barsHeight = ZoomMapping{barZoom()}.toScreen(barHeight);
    castingBar->setGeometry(0, 0, width(), barsHeight);
    commandBar->setGeometry(0, height() - barsHeight, width(), barsHeight);
}

// The bar tiles laid side by side across the screen, so that any window width is covered.
void TableWindow::buildBarBackgrounds() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : this->width();
    castingBar->setBackgroundPicture(barPicture(QStringLiteral("PICT/BAR_U"), width));
    commandBar->setBackgroundPicture(barPicture(QStringLiteral("PICT/BAR_D"), width));
}

void TableWindow::showCastingBarPage(int page) {
    castingBarPage_ = page;
    renameBox->hide();
    for (int i = 1; i <= 50; ++i) {
        const bool shown = i > 5 * page && i <= 5 * page + 5;
        castingButtons[i]->setVisible(shown);
        if (shown && !castingButtons[i]->bevel())
            drawBevel(BevelPlace::Bar, castingBar, castingButtons[i], BevelLook::Raised);
    }
    castingBarPageReadout->setText(QStringLiteral("%1/%2").arg(page + 1).arg(castingBarPageCount));
    castingBarPageReadout->setAccessibleName(
        QStringLiteral("キャスティングバー %1/%2 ページ").arg(page + 1).arg(castingBarPageCount));
    castingBar->update();
}

void TableWindow::showCommandSet(int set) {
    commandSet_ = set;
    for (LabelButton* button : commandButtons)
        button->hide();
    for (Command command : commandSets[set]) {
        LabelButton* button = commandButton(command);
        button->show();
        if (!button->bevel())
            drawBevel(BevelPlace::Bar, commandBar, button, BevelLook::Raised);
    }
    commandBar->update();
}

void TableWindow::refreshCastingBarCaptions() {
    for (int i = 1; i <= castingsPerPage; ++i)
        castingButtons[i]->setText(
            program.settings.castingNames[slotOnPage(program.castingPage, i)]);
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutBars();
    dockArrangingBars();
    // A layout being arranged stays where the user puts it.
    if (!layoutEditing && engine_)
        engine_->followTableResize();
    for (int i = 0; i < raisedCommandCount; ++i)
        drawBevel(BevelPlace::Bar, commandBar, commandButtons[i], BevelLook::Raised);
}

} // namespace vellorin
