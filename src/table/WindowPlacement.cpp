/*
 * Brings windows forward and centres one window's frame on another's.
 */
#include "table/WindowPlacement.h"

#include <QWidget>

namespace vellorin {

void bringForward(QWidget& window) {
    if (window.isMaximized())
        return;
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

void centreOn(QWidget& window, const QWidget& owner) {
    const QRect frame = window.frameGeometry();
    // The owner's frame centre less half this frame's size gives the new top-left.
    window.move(owner.frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

} // namespace vellorin
