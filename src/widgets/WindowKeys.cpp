#include "widgets/WindowKeys.h"

#include "widgets/LabelButton.h"
#include "widgets/TabOrder.h"

#include <QKeyEvent>
#include <QShortcut>

namespace vellorin {

namespace {

// Watches the key presses that reach the window itself: those no control wanted, so that an
// open rename box still takes Esc for its own.
class EscapeCloses final : public QObject {
public:
    EscapeCloses(QWidget* window, LabelButton* closeButton)
        : QObject(window), window(window), closeButton(closeButton) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        closeButton->click();
        return true;
    }

private:
    QWidget* window;
    LabelButton* closeButton;
};

} // namespace

void answerWindowKeys(QWidget* window, LabelButton* closeButton, LabelButton* saveButton) {
    orderTabByPlace(window);
    new EscapeCloses(window, closeButton);
    if (!saveButton)
        return;
    auto* save = new QShortcut(QKeySequence::Save, window);
    save->setContext(Qt::WindowShortcut);
    QObject::connect(save, &QShortcut::activated, saveButton, &LabelButton::click);
}

} // namespace vellorin
