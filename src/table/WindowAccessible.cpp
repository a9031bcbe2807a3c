#include "table/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vellorin {

namespace {

// The program's windows are its own classes made straight from a plain widget; dialogs,
// menus and the toolkit's other windows keep the kinds the toolkit gives them.
bool isProgramWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    const QMetaObject* kind = object->metaObject();
    return widget && widget->isWindow() && kind->superClass() == &QWidget::staticMetaObject &&
           QLatin1String(kind->className()).startsWith(QLatin1String("vellorin::"));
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
