#include "platform/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vellorin {

// The toolkit keeps override cursors on a stack, while the program sets the pointer as
// one value: change the one override rather than push another.
void showHourglass() {
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void showDefaultPointer() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace vellorin
