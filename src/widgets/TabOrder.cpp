#include "widgets/TabOrder.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace vellorin {

namespace {

bool takesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

bool holdsTabStops(const QWidget* container) {
    const QList<QWidget*> inside = container->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [container](const QWidget* widget) {
        return !widget->isWindow() && widget->window() == container->window() && takesTab(widget);
    });
}

// Row by row, each row from the left. A widget is on a row when it starts above the middle of
// every widget already on it, so that a tall list beside two rows of buttons takes only the
// first of them into its row.
void sortInReadingOrder(QList<QWidget*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    for (auto rowStart = widgets.begin(); rowStart != widgets.end();) {
        int rowMiddle = (*rowStart)->geometry().center().y();
        auto rowEnd = std::next(rowStart);
        for (; rowEnd != widgets.end() && (*rowEnd)->y() <= rowMiddle; ++rowEnd)
            rowMiddle = std::min(rowMiddle, (*rowEnd)->geometry().center().y());
        std::stable_sort(rowStart, rowEnd,
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        rowStart = rowEnd;
    }
}

// The controls Tab stops at within `container`, in reading order. A child that holds controls
// (a page, a bar) is read where it stands, all its controls at once: pages lying on top of
// each other are then each read whole. A control within a control (the line of a combo box)
// is reached through the outer one.
void appendTabStops(QWidget* container, QList<QWidget*>& stops) {
    QList<QWidget*> children;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && (takesTab(child) || holdsTabStops(child)))
            children << child;
    sortInReadingOrder(children);
    for (QWidget* child : children)
        if (takesTab(child))
            stops << child;
        else
            appendTabStops(child, stops);
}

class TabOrderKeeper final : public QObject {
public:
    explicit TabOrderKeeper(QWidget* window) : QObject(window), window(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Show)
            orderNow();
        return false;
    }

private:
    void orderNow() {
        QList<QWidget*> stops;
        appendTabStops(window, stops);
        for (qsizetype i = 1; i < stops.size(); ++i)
            QWidget::setTabOrder(stops[i - 1], stops[i]);
    }

    QWidget* window;
};

} // namespace

void orderTabByPlace(QWidget* window) {
    new TabOrderKeeper(window);
}

} // namespace vellorin
