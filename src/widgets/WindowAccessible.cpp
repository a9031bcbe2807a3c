#include "widgets/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vellorin {

namespace {

// The program's windows are its own classes made from a plain widget, straight or through
// its own bases (the tool windows); dialogs, menus and the toolkit's other windows keep the
// kinds the toolkit gives them.
bool isProgramWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || !widget->isWindow())
        return false;
    for (const QMetaObject* kind = object->metaObject(); kind; kind = kind->superClass()) {
        if (kind->superClass() == &QWidget::staticMetaObject)
            return QLatin1String(kind->className()).startsWith(QLatin1String("vellorin::"));
        if (!QLatin1String(kind->className()).startsWith(QLatin1String("vellorin::")))
            return false;
    }
    return false;
}

QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    if (!isProgramWindow(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void makeWindowsAccessible() {
    static const bool installed = (QAccessible::installFactory(windowInterface), true);
    (void)installed;
}

} // namespace vellorin
