/*
 * Moves keyboard focus along a bar's shown buttons. An event filter on each button reads plain key
 * presses and finds the pressed button's place among those visible to the bar. It then focuses the
 * button the key leads to, after asking the bar to turn its page for PageUp and PageDown.
 */
#include "shell/BarKeyboard.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace vellorin {

BarKeyboard::BarKeyboard(QWidget* bar, std::vector<QWidget*> buttons,
                         std::function<void(int by)> turnPage)
    : QObject(bar), bar(bar), buttons(std::move(buttons)), turnPage(std::move(turnPage)) {
    for (QWidget* button : this->buttons)
        button->installEventFilter(this);
}

std::vector<QWidget*> BarKeyboard::shown() const {
    std::vector<QWidget*> visible;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(visible),
                 [this](const QWidget* button) { return button->isVisibleTo(bar); });
    return visible;
}

bool BarKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Only plain keys count; the keypad flag alone is let through, so the keypad's arrows, Home
    // and End work too.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    std::vector<QWidget*> visible = shown();
    const auto at = std::find(visible.begin(), visible.end(), watched);
    if (at == visible.end())
        return false;
    auto column = at - visible.begin();
    switch (key.key()) {
    case Qt::Key_Left:
        column = std::max<decltype(column)>(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min<decltype(column)>(column + 1, visible.size() - 1);
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = visible.size() - 1;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        turnPage(key.key() == Qt::Key_PageDown ? 1 : -1);
        visible = shown();
        // After the page turns, the same column is focused on the new page, or its last shown
        // button if it has fewer.
        column = std::min<decltype(column)>(column, visible.size() - 1);
        break;
    default:
        return false;
    }
    // Handled keys are consumed, so the button itself never sees them.
    visible[column]->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace vellorin
