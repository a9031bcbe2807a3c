// The keyboard of the table window: Tab from the casting bar over the table to the command
// bar, and a key for the start button from anywhere in the window.
#include "shell/CastingBar.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"

#include <QShortcut>

namespace vellorin {

void TableWindow::answerKeys() {
    // The table itself holds the keyboard between the cards a reading offers.
    tableKeys = {table};
    for (QWidget* item : table->keyboardOrder())
        tableKeys.push_back(item);
    tabStops.addBar(castingBar->keyboardOrder());
    tabStops.addEach(tableKeys);
    tabStops.addBar(commandBar->keyboardOrder());

    // N, for 次へ: a letter no control of the window takes, so that it goes on from wherever
    // the keyboard is, while Enter and Space still press the button or card that has it. A
    // name being typed in place keeps its letters.
    auto* next = new QShortcut(QKeySequence(Qt::Key_N), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] { runCommand(Command::Start); });
}

// Tab walks the casting bar, the table and the command bar, so that Tab reaches the cards of
// a reading at once. While a layout is arranged the window's own order takes the arranging
// bars in.
bool TableWindow::focusNextPrevChild(bool next) {
    if (layoutEditing || !tabStops.moveFocus(next))
        return QWidget::focusNextPrevChild(next);
    return true;
}

} // namespace vellorin
