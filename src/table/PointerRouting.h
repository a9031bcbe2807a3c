#pragma once

#include "engine/Input.h"

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace vellorin {

struct CardsOnTable;
class MeaningBarsAndPanel;
class PileRow;
class TableLayoutView;
class TableTexts;
struct ZoomMapping;

// Where the pointer's presses, moves and releases on the table go: a card clicked or
// pointed at, a right click asking for the next step, the table clicked, and what the user
// drags: cards, labels and names while open cards may be moved, piles while they may be
// swapped, the special cards, the meaning panel and the operation's read-out. While a
// layout is arranged, all of it goes to the arranging instead.
class PointerRouting final : public QObject {
    Q_OBJECT

public:
    PointerRouting(QWidget& table, const ZoomMapping& zoom, const CardsOnTable& cards,
                   const PileRow& pileRow, const MeaningBarsAndPanel& meanings,
                   const TableTexts& texts, TableLayoutView& arranging);

    // A press and a move on the table's own background.
    void tablePressed(const QMouseEvent& event);
    void tablePointerMoved(const QMouseEvent& event);

    void setCardsDraggable(bool draggable) { cardsDraggable = draggable; }
    // A pile held when piles may no longer be swapped goes back to its place.
    void setPilesDraggable(bool draggable);

signals:
    void userInput(const Input& input);
    void advanceRequested();
    void nextRequested();
    void backgroundPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchPointer(QWidget* widget);
    void watchEverything();
    void connectPresses();
    void pointerMoved(QWidget* widget, const QMouseEvent& move);
    void beginDrag(QWidget* widget, const QMouseEvent& event);
    void followDrag(QWidget* widget, const QMouseEvent& event);
    void endDrag(QWidget* widget, const QMouseEvent& event);

    QWidget& table;
    const ZoomMapping& zoom;
    const CardsOnTable& cards;
    const PileRow& pileRow;
    const MeaningBarsAndPanel& meanings;
    const TableTexts& texts;
    TableLayoutView& arranging;
    bool cardsDraggable = false;
    bool pilesDraggable = false;
    QWidget* dragged = nullptr;
    QPoint grabPoint; // where in the dragged item the mouse took hold of it
    QPoint pileHome;  // where a dragged pile goes back to
};

} // namespace vellorin
