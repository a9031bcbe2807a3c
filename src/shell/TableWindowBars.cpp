// The handlers of the table window's bars and table: casting buttons, renaming in place,
// the casting list and the commands.
#include "datafiles/ProgramData.h"
#include "editors/CastingListWindow.h"
#include "engine/CastingEngine.h"
#include "platform/Detached.h"
#include "platform/Messages.h"
#include "shell/TableWindow.h"
#include "shell/VersionWindow.h"
#include "shell/help/HelpWindow.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"
#include "widgets/RenameBox.h"
#include "widgets/WindowPlacement.h"

#include <QMenu>

namespace vellorin {

// Casting buttons are numbered 1 to 50, and each press carries its number and mouse button, so the
// handler can tell a choice from a right click for the menu.
void TableWindow::connectBars() {
    for (int i = 1; i <= 50; ++i)
        connect(castingButtons[i], &LabelButton::pressed, this,
                [this, i](Qt::MouseButton button) { castingButtonPressed(i, button); });
    // Command buttons follow the Command values from 0; only the left mouse button presses and
    // releases them.
    for (int i = 0; i < commandCount; ++i) {
        const auto command = static_cast<Command>(i);
        connect(commandButtons[i], &LabelButton::pressed, this,
                [this, command](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        commandPressed(command);
                });
        connect(commandButtons[i], &LabelButton::released, this,
                [this, command](Qt::MouseButton button) {
                    if (button == Qt::LeftButton)
                        commandReleased(command);
                });
    }
    // On a press on the casting bar's surface, the left button opens the casting list and the
    // right turns one page forward.
    connect(castingBar, &BarSurface::pressed, this, [this](Qt::MouseButton button) {
        renameBox->hide();
        if (button == Qt::LeftButton)
            openCastingList();
        if (button == Qt::RightButton)
            turnCastingBarPage(1);
    });
    connect(previousPageButton, &PageTurnButton::clicked, this, [this] { turnCastingBarPage(-1); });
    connect(nextPageButton, &PageTurnButton::clicked, this, [this] { turnCastingBarPage(1); });
    // Both menu actions act on menuButton, which offerCastingButtonMenu sets before the menu pops
    // up.
    connect(castingButtonMenu->addAction(QStringLiteral("名前の変更")), &QAction::triggered, this,
            [this] { startRenaming(menuButton); });
    connect(castingButtonMenu->addAction(QStringLiteral("次のページ")), &QAction::triggered, this,
            [this] { turnCastingBarPage(1); });
    // Any press on the command bar shows the next of its three sets: 0, 1, 2 and round to 0.
    connect(commandBar, &BarSurface::pressed, this,
            [this](Qt::MouseButton) { showCommandSet((commandSet_ + 1) % 3); });
    // The wheel pages both bars either way, as a right click pages them forward.
    connect(castingBar, &BarSurface::wheelTurned, this,
            [this](int notches) { turnCastingBarPage(notches); });
    // Adding 3 before the last modulo keeps the set in 0 to 2 for a backward turn: set 0 turned by
    // −1 gives (−1 % 3 + 3) % 3 = 2.
    connect(commandBar, &BarSurface::wheelTurned, this,
            [this](int notches) { showCommandSet(((commandSet_ + notches) % 3 + 3) % 3); });
    connect(renameBox, &RenameBox::accepted, this, &TableWindow::finishRenaming);
    // The box hides whenever editing finishes, on Enter or when it loses the keyboard; accepted is
    // what saves the name.
    connect(renameBox, &QLineEdit::editingFinished, renameBox, &QWidget::hide);
}

void TableWindow::connectTable() {
    connect(table, &TableWidget::advanceRequested, this, [this] { engine_->startOrAdvance(); });
    connect(table, &TableWidget::nextRequested, this, [this] { engine_->next(); });
    connect(table, &TableWidget::zoomChanged, this, &TableWindow::followTableZoom);
    // A pointer move over the table brings the casting list back before the move reaches the
    // engine.
    connect(table, &TableWidget::userInput, this, [this](const Input& input) {
        if (input.kind == InputKind::PointerMove)
            bringCastingListBack();
        engine_->deliver(input);
    });
    connect(table, &TableWidget::backgroundPressed, renameBox, &QWidget::hide);
}

void TableWindow::turnCastingBarPage(int by) {
    renameBox->hide();
    // The page wraps both ways: with N pages, page 0 turned by −1 gives (−1 % N + N) % N = N − 1,
    // the last page.
    showCastingBarPage(((castingBarPage_ + by) % castingBarPageCount + castingBarPageCount) %
                       castingBarPageCount);
}

// A right click meant for the bar that lands on a casting must not open its name for
// editing: the rename is offered beside the page the click may have been meant for.
void TableWindow::offerCastingButtonMenu(int button) {
    renameBox->hide();
    // The menu remembers the button it was opened on and pops up one pixel below that button's
    // bottom edge.
    menuButton = button;
    const LabelButton& pressed = *castingButtons[button];
    castingButtonMenu->popup(pressed.mapToGlobal(QPoint(0, pressed.height() + 1)));
}

void TableWindow::castingButtonPressed(int button, Qt::MouseButton mouseButton) {
    // A right click offers the menu and goes no further.
    if (mouseButton == Qt::RightButton) {
        offerCastingButtonMenu(button);
        return;
    }
    // A casting is not chosen while cards move or a timed shuffle whirls.
    if (mouseButton != Qt::LeftButton || engine_->cardsMoving() || engine_->automaticWhirlRunning())
        return;
    // The casting being made is settled first.
    if (!closeCastingEditors())
        return;
    closeCastingList();
    chooseCasting(button);
    renameBox->hide();
}

// The casting is read once, for the table and for the description window.
void TableWindow::chooseCasting(int button) {
    // The button is turned into its slot; the read goes on to the description only when the engine
    // has taken that slot.
    const int slot = slotOfCastingButton(button);
    CastingRead read = chooseSlot(slot);
    // A choice while another casting is laid out only stops the laying out.
    if (engine_->currentSlot() == slot)
        describeChosenCasting(slot, std::move(read));
}

CastingRead TableWindow::chooseSlot(int slot) {
    // The casting is read at the table's current size, and the table is fitted to it before the
    // engine is handed the choice. The read is returned so the caller can use it without loading
    // the file again.
    CastingRead read = loadCasting(slot, program.settings, table->tableSize());
    fitTableTo(read);
    startDetached(engine_->chooseCasting(slot, read),
                  QStringLiteral("Choosing casting %1").arg(slot));
    return read;
}

void TableWindow::startRenaming(int button) {
    // renameSlot holds the button number, 1 to 50, not the slot; finishRenaming turns it into a
    // slot.
    renameSlot = button;
    renameBox->openOver(*castingButtons[button], castingButtons[button]->text());
}

void TableWindow::finishRenaming() {
    const QString name = renameBox->text();
    // Nothing is renamed when no button is open or when the name is the caption already there.
    if (renameSlot < 1 || renameSlot > 50 || name == castingButtons[renameSlot]->text())
        return;
    nameSlot(slotOfCastingButton(renameSlot), name);
}

void TableWindow::commandPressed(Command command) {
    renameBox->hide();
    // Start goes straight to the engine and draws no bevel.
    if (command == Command::Start) {
        engine_->startOrAdvance();
        return;
    }
    LabelButton* button = commandButton(command);
    drawBevel(BevelPlace::Bar, commandBar, button, BevelLook::Pressed);
    if (command == Command::Help)
        button->showSelectedLook(true);
    runCommand(command);
    // A command that showed a message box never sees its button released.
    if (command == Command::Help)
        button->showSelectedLook(false);
    // A command can hide the bar, as casting settings does when layout editing begins, so the
    // raised bevel is drawn only on a button still shown. endLayoutEditing draws it when the bar
    // returns.
    if (button->isVisible())
        drawBevel(BevelPlace::Bar, commandBar, button, BevelLook::Raised);
}

void TableWindow::commandReleased(Command command) {
    // Start drew no pressed bevel, so there is nothing to raise.
    if (command == Command::Start)
        return;
    LabelButton* button = commandButton(command);
    if (command == Command::Help)
        button->showSelectedLook(false);
    if (button->isVisible())
        drawBevel(BevelPlace::Bar, commandBar, button, BevelLook::Raised);
}

void TableWindow::runCommand(Command command) {
    switch (command) {
    case Command::Exit:
        exitProgram();
        break;
    case Command::ResultList:
        openResultList();
        break;
    case Command::Help:
        openHelp();
        break;
    case Command::Version:
        openVersionWindow();
        break;
    case Command::BasicSettings:
        openBasicSettings();
        break;
    case Command::CastingSettings:
        // The casting's settings need a casting on the table.
        if (engine_->currentSlot() == 0)
            Messages::current().showOk(QStringLiteral("キャスティングを先に読み込んで下さい。"));
        else
            openCastingSettings();
        break;
    case Command::OperationEditor:
        openOperationEditor();
        break;
    case Command::CastingDescription:
        showCastingDescription();
        break;
    case Command::CardEditor:
        openCardEditor();
        break;
    default: {
        // Commands past the named ones are picture decks counted from FirstDeck: FirstDeck + 2
        // selects deck 2. The special faces are drawn again only when the table takes the deck.
        const int deck = static_cast<int>(command) - static_cast<int>(Command::FirstDeck);
        if (deck >= 0 && table->selectPictureDeck(deck))
            engine_->showSpecialFacesAgain();
        break;
    }
    }
}

void TableWindow::openVersionWindow() {
    toolWindows->showOnce(versionWindow, commandButton(Command::Version),
                          [this] { return new VersionWindow(program.settings, this); });
}

// The open help turns to the page before it comes forward.
void TableWindow::openHelp(const QString& page) {
    // An open help turns to the page before openOnce. When no help document is found, no window is
    // made and nothing shows.
    if (helpWindow_)
        helpWindow_->showPage(page);
    HelpWindow* help = toolWindows->openOnce(helpWindow_, nullptr, [this]() -> HelpWindow* {
        return helpDocumentFound() ? new HelpWindow(this) : nullptr;
    });
    if (!help)
        return;
    help->showPage(page);
    // The help is shown and activated each time, so an open help also comes forward.
    help->show();
    help->activateWindow();
}

HelpWindow* TableWindow::helpWindow() const {
    return helpWindow_;
}

CastingListWindow* TableWindow::castingList() const {
    return castingListWindow;
}

void TableWindow::openCastingList() {
    CastingListWindow* list = toolWindows->openOnce(castingListWindow, nullptr, [this] {
        return new CastingListWindow(program, this, castingBar->backgroundPicture(),
                                     commandBar->backgroundPicture());
    });
    if (!list)
        return;
    connect(list, &CastingListWindow::nameChosen, this, [this](int button) {
        refreshCastingBarCaptions();
        drawBevel(BevelPlace::Bar, castingBar, castingButtons[button], BevelLook::Raised);
        // The bar turns to the page of the named button, five buttons to a page: button 7 gives (7
        // − 1) / 5 = page 1.
        showCastingBarPage((button - 1) / 5);
    });
    connect(list, &CastingListWindow::castingChosen, this, [this](int button) {
        // The casting is chosen only when the editors close, but the button is drawn raised either
        // way.
        if (closeCastingEditors())
            chooseCasting(button);
        drawBevel(BevelPlace::Bar, castingBar, castingButtons[button], BevelLook::Raised);
    });
    connect(list, &CastingListWindow::pageChanged, this, &TableWindow::refreshCastingBarCaptions);
    connect(list, &CastingListWindow::renamed, this, [this](int button, const QString& name) {
        nameSlot(slotOfCastingButton(button), name);
    });
    list->load();
}

void TableWindow::closeCastingList() {
    if (CastingListWindow* list = castingList())
        list->close();
}

// Pointing at the table while the casting list is open brings the list back.
void TableWindow::bringCastingListBack() {
    CastingListWindow* list = castingList();
    if (!list)
        return;
    // A minimized list is restored before it is activated.
    if (list->isMinimized())
        list->showNormal();
    list->activateWindow();
}

} // namespace vellorin
