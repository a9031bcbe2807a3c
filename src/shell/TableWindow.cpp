#include "shell/TableWindow.h"

#include "datafiles/ProgramData.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/TableMeasures.h"
#include "editors/CastingSettingsWindow.h"
#include "engine/CastingEngine.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"
#include "platform/RandomSource.h"
#include "results/ReadingResults.h"
#include "shell/ArrangingBars.h"
#include "shell/BarColumns.h"
#include "shell/BarLooks.h"
#include "shell/CastingBar.h"
#include "shell/CastingEditors.h"
#include "shell/TableWindowPlace.h"
#include "shell/help/HelpWindow.h"
#include "table/CardPictures.h"
#include "table/TableWidget.h"
#include "widgets/FontDefaults.h"
#include "widgets/WindowAccessible.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace vellorin {

namespace {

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
    castingBar = new CastingBar(program, this);
    commandBar = new CommandBar(this);
    connectBars();
    connectTable();
    editors = new CastingEditors(program, *table, *engine_, this);
    connect(editors, &CastingEditors::layoutReadAgain, this, &TableWindow::beginLayoutEditing);
    arrangingBars = new ArrangingBars(*table, *this);
    connect(arrangingBars, &ArrangingBars::settingsWindowRequested, this, [this] {
        if (CastingSettingsWindow* window = editors->settingsWindow())
            bringForward(*window);
    });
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

void TableWindow::connectBars() {
    connect(castingBar, &CastingBar::castingPressed, this, &TableWindow::castingPressed);
    connect(castingBar, &CastingBar::listRequested, this, &TableWindow::openCastingList);
    connect(castingBar, &CastingBar::renamed, this, [this](int button, const QString& name) {
        nameSlot(castingBar->slotOf(button), name);
    });
    connect(commandBar, &CommandBar::commandChosen, this, &TableWindow::runCommand);
}

void TableWindow::connectTable() {
    connect(table, &TableWidget::advanceRequested, this, [this] { engine_->startOrAdvance(); });
    connect(table, &TableWidget::nextRequested, this, [this] { engine_->next(); });
    connect(table, &TableWidget::zoomChanged, this, &TableWindow::followTableZoom);
    connect(table, &TableWidget::userInput, this, [this](const Input& input) {
        if (input.kind == InputKind::PointerMove)
            bringCastingListBack();
        engine_->deliver(input);
    });
    connect(table, &TableWidget::backgroundPressed, castingBar, &CastingBar::closeRenameBox);
}

LabelButton* TableWindow::commandButton(Command command) const {
    return commandBar->button(command);
}

void TableWindow::load() {
    SettingsRecord& settings = program.settings;
    showHourglass();
    restoreTableWindowPlace(*this, settings);
    castingBar->showPage(0);
    commandBar->showSet(0);
    castingBar->showRegistryNames();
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
    castingBar->raiseShownButtons();
    commandBar->raiseFirstSets();
    table->showStartupScreen();
    castingBar->focusFirstCasting();
    showDefaultPointer();
}

void TableWindow::applyWindowFonts() {
    const SettingsRecord& settings = program.settings;
    const double zoom = barGeometry().zoom.factor;
    castingBar->applyFonts(settings, barFontsZoom, zoom);
    commandBar->applyFonts(settings, barFontsZoom, zoom);
    barFontsZoom = zoom;
    table->applyFonts();
    arrangingBars->applyFonts(settings);
}

void TableWindow::applyColours() {
    table->applyColours();
    const BarLooks looks = barLooks(program.settings);
    castingBar->setLooks(looks);
    commandBar->setLooks(looks);
}

BarGeometry TableWindow::barGeometry() const {
    return vellorin::barGeometry(width(), table->zoomFactor());
}

// The five columns spread over the window's width, so that every button stays in reach
// whatever the window's size.
void TableWindow::placeBarButtons() {
    const BarGeometry bars = barGeometry();
    castingBar->placeButtons(bars);
    commandBar->placeButtons(bars);
}

void TableWindow::dockBars() {
    table->setGeometry(rect());
    const int barsHeight = barGeometry().height();
    castingBar->setGeometry(0, 0, width(), barsHeight);
    commandBar->setGeometry(0, height() - barsHeight, width(), barsHeight);
}

// The table takes its size first, and with it its zoom, which the bars' fonts and buttons
// follow.
void TableWindow::layOutBars() {
    dockBars();
    if (barFontsZoom != barGeometry().zoom.factor)
        applyWindowFonts();
    placeBarButtons();
    castingBar->raiseShownButtons();
}

// A new zoom changes the table's size in its own pixels: the casting on it keeps to the
// table's centre as on a resize (a layout being arranged stays where the user puts it).
void TableWindow::followTableZoom() {
    if (!layoutEditing && engine_)
        engine_->followTableResize();
    layOutBars();
    commandBar->raiseShownButtons();
    castingBar->update();
    commandBar->update();
}

// The bar tiles laid side by side across the screen, so that any window width is covered.
void TableWindow::buildBarBackgrounds() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : this->width();
    castingBar->setBackgroundPicture(barPicture(QStringLiteral("PICT/BAR_U"), width));
    commandBar->setBackgroundPicture(barPicture(QStringLiteral("PICT/BAR_D"), width));
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutBars();
    arrangingBars->dock();
    // A layout being arranged stays where the user puts it.
    if (!layoutEditing && engine_)
        engine_->followTableResize();
    commandBar->raiseFirstSets();
}

} // namespace vellorin
