#include "widgets/WindowKeys.h"

#include "widgets/LabelButton.h"
#include "widgets/TabOrder.h"
#include "widgets/ToolWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace vellorin {

WindowKeys::WindowKeys(ToolWindow& window) : QObject(&window), window(window) {
    orderTabByPlace(&window);
    window.installEventFilter(this);
    auto* save = new QShortcut(QKeySequence::Save, &window);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, [this] { this->window.saveEdits(); });
}

// Watches the key presses that reach the window itself: those no control wanted.
bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        escape();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return enter();
    return false;
}

void WindowKeys::escape() {
    if (window.closeButton)
        window.closeButton->click();
    else
        window.close();
}

// A check box or an option keeps Enter: the user is choosing there, not answering the window.
bool WindowKeys::enter() {
    if (!window.enterButton || qobject_cast<const QAbstractButton*>(QApplication::focusWidget()))
        return false;
    window.enterButton->click();
    return true;
}

} // namespace vellorin
