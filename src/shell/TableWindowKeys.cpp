// The keyboard of the table window: Tab from the casting bar over the table to the command
// bar, the bars' own keys, and a key for the start button from anywhere in the window.
#include "shell/BarKeyboard.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"

#include <QApplication>
#include <QShortcut>

#include <algorithm>

namespace vellorin {

void TableWindow::answerKeys() {
    castingBarKeys.assign(castingButtons.begin() + 1, castingButtons.end());
    castingBarKeys.push_back(previousPageButton);
    castingBarKeys.push_back(nextPageButton);
    commandBarKeys = commandButtonsInBarOrder();
    // The table itself holds the keyboard between the cards a reading offers.
    tableKeys = {table};
    for (QWidget* item : table->keyboardOrder())
        tableKeys.push_back(item);

    new BarKeyboard(castingBar, castingBarKeys, [this](int by) { turnCastingBarPage(by); });
    new BarKeyboard(commandBar, commandBarKeys,
                    [this](int by) { showCommandSet(((commandSet_ + by) % 3 + 3) % 3); });

    // N, for 次へ: a letter no control of the window takes, so that it goes on from wherever
    // the keyboard is, while Enter and Space still press the button or card that has it. A
    // name being typed in place keeps its letters.
    auto* next = new QShortcut(QKeySequence(Qt::Key_N), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] { commandPressed(Command::Start); });
}

// Tab walks the casting bar, the table and the command bar, round from the last to the
// first, over what shows and takes the keyboard now. A bar is one stop, as a toolbar is: the
// arrows move along it, so that Tab reaches the cards of a reading at once. While a layout
// is arranged the window's own order takes the arranging bars in.
bool TableWindow::focusNextPrevChild(bool next) {
    if (layoutEditing)
        return QWidget::focusNextPrevChild(next);
    QWidget* focused = QApplication::focusWidget();
    const auto takesTab = [&](QWidget* w) {
        return w == focused ||
               (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus));
    };
    std::vector<QWidget*> stops;
    // A bar's stop is its button that has the keyboard, or else its first one shown.
    const auto addBar = [&](const std::vector<QWidget*>& bar) {
        const auto at = std::find(bar.begin(), bar.end(), focused);
        const auto stop = at != bar.end() ? at : std::find_if(bar.begin(), bar.end(), takesTab);
        if (stop != bar.end())
            stops.push_back(*stop);
    };
    addBar(castingBarKeys);
    std::copy_if(tableKeys.begin(), tableKeys.end(), std::back_inserter(stops), takesTab);
    addBar(commandBarKeys);
    if (stops.empty())
        return QWidget::focusNextPrevChild(next);
    const auto at = std::find(stops.begin(), stops.end(), focused);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t to = next ? 0 : count - 1;
    if (at != stops.end())
        to = ((at - stops.begin()) + (next ? 1 : -1) + count) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace vellorin
