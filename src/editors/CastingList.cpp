/*
 * Keeps at most one casting list window in a function-local QPointer, which clears itself when the
 * window deletes itself after closing. Opening brings an open list forward instead of making
 * another, and closing or renaming reach the list only while it is open.
 */
#include "editors/CastingList.h"

#include "editors/MENU_P.h"
#include "table/LabelButton.h"

#include <QPointer>

namespace vellorin {

namespace {

// One list at most; it deletes itself once closed.
QPointer<MENU_P>& listWindow() {
    static QPointer<MENU_P> window;
    return window;
}

} // namespace

MENU_P* castingListWindow() {
    MENU_P* window = listWindow();
    // A window that exists but is not open counts as no list.
    return window && window->isOpen() ? window : nullptr;
}

void openCastingList(MAIN_P& window) {
    if (MENU_P* list = castingListWindow()) {
        if (list->isMinimized())
            list->showNormal();
        list->raise();
        list->activateWindow();
        return;
    }
    listWindow() = new MENU_P(window);
    listWindow()->load();
}

void closeCastingList() {
    if (MENU_P* list = castingListWindow())
        list->close();
}

void castingListRenamed(int button, const QString& name) {
    if (MENU_P* list = castingListWindow())
        list->Label1[button]->setText(name);
}

} // namespace vellorin
