/*
 * Works out the keyboard focus order of a window from widget groups registered in order. A bar
 * group counts as one stop and each other group gives a stop to every widget in it. The groups
 * hold pointers to the caller's vectors, so those vectors must outlive this object; they are read
 * afresh on each move. moveFocus builds the stops for the current focus and steps to the
 * neighbour, wrapping at both ends.
 */
#include "shell/TabStops.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace vellorin {

void TabStops::addBar(const std::vector<QWidget*>& buttons) {
    groups.push_back({&buttons, true});
}

void TabStops::addEach(const std::vector<QWidget*>& widgets) {
    groups.push_back({&widgets, false});
}

std::vector<QWidget*> TabStops::stopsNow(QWidget* focused) const {
    // The focused widget always counts, even when hidden or disabled, so its position can be
    // found.
    const auto takesTab = [&](QWidget* w) {
        return w == focused ||
               (w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus));
    };
    std::vector<QWidget*> stops;
    for (const Group& group : groups) {
        const std::vector<QWidget*>& widgets = *group.widgets;
        if (!group.oneStop) {
            std::copy_if(widgets.begin(), widgets.end(), std::back_inserter(stops), takesTab);
            continue;
        }
        // A bar gives the focused widget if it holds it, otherwise its first widget that takes
        // tab; a bar with none gives no stop.
        const auto at = std::find(widgets.begin(), widgets.end(), focused);
        const auto stop =
            at != widgets.end() ? at : std::find_if(widgets.begin(), widgets.end(), takesTab);
        if (stop != widgets.end())
            stops.push_back(*stop);
    }
    return stops;
}

bool TabStops::moveFocus(bool next) const {
    QWidget* focused = QApplication::focusWidget();
    const std::vector<QWidget*> stops = stopsNow(focused);
    if (stops.empty())
        return false;
    const auto at = std::find(stops.begin(), stops.end(), focused);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    // With four stops and focus on the fourth, next gives (3 + 1 + 4) % 4 = 0 and wraps to the
    // first. Back from the first gives (0 − 1 + 4) % 4 = 3. With the focus outside the stops, next
    // goes to the first stop and back to the last.
    std::ptrdiff_t to = next ? 0 : count - 1;
    if (at != stops.end())
        to = ((at - stops.begin()) + (next ? 1 : -1) + count) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace vellorin
