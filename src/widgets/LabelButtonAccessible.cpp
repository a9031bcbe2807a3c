/*
 * Registers an accessibility factory that gives each LabelButton the push button role instead of a
 * label's static text. The interface names the button by its text unless an accessible name was
 * set, and offers one press action that clicks the button only while it is enabled. A
 * function-local static installs the factory only once.
 */
#include "widgets/LabelButtonAccessible.h"

#include "widgets/LabelButton.h"

#include <QAccessibleWidget>

namespace vellorin {

namespace {

// A label is read as static text by default; the program's buttons are labels in form only.
class LabelButtonAccessible final : public QAccessibleWidget {
public:
    explicit LabelButtonAccessible(LabelButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    LabelButton* button() const { return static_cast<LabelButton*>(widget()); }
};

// Returning null for any other object leaves it to the toolkit's other factories and defaults.
QAccessibleInterface* labelButtonInterface(const QString&, QObject* object) {
    if (auto* button = qobject_cast<LabelButton*>(object))
        return new LabelButtonAccessible(button);
    return nullptr;
}

} // namespace

void makeLabelButtonsAccessible() {
    static const bool installed = (QAccessible::installFactory(labelButtonInterface), true);
    (void)installed;
}

} // namespace vellorin
