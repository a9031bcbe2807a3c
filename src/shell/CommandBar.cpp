/*
 * Runs the command bar: one button per command, indexed by the command's value, shown five at a
 * time in three fixed sets. showSet swaps which set is visible; presses on the bar and the wheel
 * turn the set, and the keyboard filter walks the buttons in set order. A left press on a command
 * draws its bevel and emits commandChosen, and the release raises it again. The start button is
 * the exception: its bevel is drawn only through showStartPressed and showStartRaised.
 */
#include "shell/CommandBar.h"

#include "shell/BarColumns.h"
#include "shell/BarKeyboard.h"
#include "shell/BarLooks.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"

namespace vellorin {

namespace {

constexpr QColor barBackColour(0, 0, 64);

// Indexed by the command's value, as buttons is.
const QString commandCaptions[commandCount] = {
    "終了",       "結果一覧表示",       "",         "キャスティング説明", "ヘルプ",   "基本設定",
    "カード設定", "キャスティング設定", "操作設定", "バージョン情報",     "デッキ１", "デッキ２",
    "デッキ３",   "デッキ４",           "デッキ５",
};

// The commands of each set, from left to right.
constexpr Command commandSets[CommandBar::setCount][5] = {
    {Command::Exit, Command::ResultList, Command::Start, Command::CastingDescription,
     Command::Help},
    {Command::Version, Command::BasicSettings, Command::CardEditor, Command::CastingSettings,
     Command::OperationEditor},
    {Command(10), Command(11), Command(12), Command(13), Command::LastDeck},
};

// The commands of the first two sets, which the bar draws raised whenever it can.
constexpr int raisedCommandCount = 10;

} // namespace

CommandBar::CommandBar(QWidget* parent) : BarSurface(parent) {
    setAccessibleName(QStringLiteral("コマンドバー"));
    setBackColour(barBackColour);
    setToolTip(QStringLiteral("クリック・右クリック・ホイール：次のページ"));
    for (int i = 0; i < commandCount; ++i)
        buttons[i] = new LabelButton(commandCaptions[i], this);
    connectControls();
    // Keys follow each set's column order, so Left and Right within a set match the columns.
    for (const auto& set : commandSets)
        for (Command command : set)
            keys.push_back(button(command));
    new BarKeyboard(this, keys, [this](int by) { turnSet(by); });
}

void CommandBar::connectControls() {
    for (int i = 0; i < commandCount; ++i) {
        const auto command = static_cast<Command>(i);
        connect(buttons[i], &LabelButton::pressed, this, [this, command](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                commandPressed(command);
        });
        connect(buttons[i], &LabelButton::released, this, [this, command](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                commandReleased(command);
        });
    }
    // Any mouse button on the bar itself turns forward one set.
    connect(this, &BarSurface::pressed, this, [this](Qt::MouseButton) { turnSet(1); });
    // The wheel pages the bar either way, as a click pages it forward.
    connect(this, &BarSurface::wheelTurned, this, [this](int notches) { turnSet(notches); });
}

LabelButton* CommandBar::button(Command command) const {
    return buttons[static_cast<int>(command)];
}

void CommandBar::showSet(int set) {
    shownSet_ = set;
    // All buttons are hidden first, then the set's five are shown; each gets its bevel the first
    // time it appears.
    for (LabelButton* command : buttons)
        command->hide();
    for (Command command : commandSets[set]) {
        LabelButton* shown = button(command);
        shown->show();
        if (!shown->bevel())
            drawBevel(BevelPlace::Bar, this, shown, BevelLook::Raised);
    }
    update();
}

void CommandBar::turnSet(int by) {
    // Wraps both ways: from set 0, a step of -1 gives (-1 % setCount + setCount) % setCount, which
    // is the last set.
    showSet(((shownSet_ + by) % setCount + setCount) % setCount);
}

void CommandBar::applyFonts(const SettingsRecord& settings, double shownZoom, double zoom) {
    for (int i = 0; i < raisedCommandCount; ++i)
        applyZoomedSlotFont(settings, buttons[i], FontSlot::CommandBar, shownZoom, zoom);
}

void CommandBar::setLooks(const BarLooks& looks) {
    for (LabelButton* command : buttons)
        command->setLooks(looks.normal, looks.selected);
}

void CommandBar::placeButtons(const BarGeometry& bar) {
    for (const auto& set : commandSets)
        for (int column = 1; column <= 5; ++column)
            button(set[column - 1])->setGeometry(bar.buttonPlace(column));
}

void CommandBar::raiseFirstSets() {
    // Buttons with index below 10 are raised in one pass, whether shown or hidden.
    for (int i = 0; i < raisedCommandCount; ++i)
        drawBevel(BevelPlace::Bar, this, buttons[i], BevelLook::Raised);
}

void CommandBar::raiseShownButtons() {
    for (LabelButton* command : buttons)
        if (command->isVisibleTo(this))
            drawBevel(BevelPlace::Bar, this, command, BevelLook::Raised);
}

void CommandBar::showRaised(Command command) {
    drawBevel(BevelPlace::Bar, this, button(command), BevelLook::Raised);
}

void CommandBar::showStartPressed() {
    // Command::Start stands only in set 0, so its bevel is left alone while another set shows.
    if (shownSet_ == 0)
        drawBevel(BevelPlace::Bar, this, startButton(), BevelLook::Pressed);
}

void CommandBar::showStartRaised() {
    if (shownSet_ == 0)
        showRaised(Command::Start);
}

// The start button's bevel follows the engine, not the mouse.
void CommandBar::commandPressed(Command command) {
    if (command == Command::Start) {
        emit commandChosen(command);
        return;
    }
    LabelButton* pressed = button(command);
    drawBevel(BevelPlace::Bar, this, pressed, BevelLook::Pressed);
    // Help's selected look lasts only while commandChosen is being handled.
    if (command == Command::Help)
        pressed->showSelectedLook(true);
    emit commandChosen(command);
    // A command that showed a message box never sees its button released.
    if (command == Command::Help)
        pressed->showSelectedLook(false);
    // Raised again only if the handler left the button visible.
    if (pressed->isVisible())
        showRaised(command);
}

void CommandBar::commandReleased(Command command) {
    // A release of Start changes nothing, so its bevel stays as the engine last set it.
    if (command == Command::Start)
        return;
    LabelButton* released = button(command);
    if (command == Command::Help)
        released->showSelectedLook(false);
    // If the press already raised the button, the release draws the same raised bevel again.
    if (released->isVisible())
        showRaised(command);
}

} // namespace vellorin
