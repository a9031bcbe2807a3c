// The keyboard of the table window: Tab from the casting bar over the table to the command
// bar, the bars' own keys, and a key for the start button from anywhere in the window.
#include "shell/BarKeyboard.h"
#include "shell/TableWindow.h"
#include "table/BarSurface.h"
#include "table/LabelButton.h"
#include "table/PageTurnButton.h"
#include "table/TableWidget.h"

#include <QApplication>
#include <QShortcut>

#include <algorithm>

namespace vellorin {

void TableWindow::answerKeys() {
    std::vector<QWidget*> castingBarButtons(castingButtons.begin() + 1, castingButtons.end());
    castingBarButtons.push_back(previousPageButton);
    castingBarButtons.push_back(nextPageButton);
    const std::vector<QWidget*> commandBarButtons = commandButtonsInBarOrder();
    tabOrder = castingBarButtons;
    // The table itself holds the keyboard between the cards a reading offers.
    tabOrder.push_back(table);
    for (QWidget* item : table->keyboardOrder())
        tabOrder.push_back(item);
    tabOrder.insert(tabOrder.end(), commandBarButtons.begin(), commandBarButtons.end());

    new BarKeyboard(castingBar, castingBarButtons, [this](int by) { turnCastingBarPage(by); });
    new BarKeyboard(commandBar, commandBarButtons,
                    [this](int by) { showCommandSet(((commandSet_ + by) % 3 + 3) % 3); });

    // N, for 次へ: a letter no control of the window takes, so that it goes on from wherever
    // the keyboard is, while Enter and Space still press the button or card that has it. A
    // name being typed in place keeps its letters.
    auto* next = new QShortcut(QKeySequence(Qt::Key_N), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] { commandPressed(Command::Start); });
}

// Tab walks the casting bar, the table and the command bar, round from the last to the
// first, over what shows and takes the keyboard now. While a layout is arranged the window's
// own order takes the arranging bars in.
bool TableWindow::focusNextPrevChild(bool next) {
    if (layoutEditing)
        return QWidget::focusNextPrevChild(next);
    QWidget* focused = QApplication::focusWidget();
    std::vector<QWidget*> stops;
    std::copy_if(tabOrder.begin(), tabOrder.end(), std::back_inserter(stops), [&](QWidget* w) {
        return w == focused ||
               (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus));
    });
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
