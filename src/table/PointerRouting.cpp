#include "table/PointerRouting.h"

#include "datafiles/Casting.h"
#include "table/CardSurface.h"
#include "table/CardsOnTable.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/PileRow.h"
#include "table/TableLayoutView.h"
#include "table/TableTexts.h"
#include "table/ZoomMapping.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/TableLabel.h"

#include <QMouseEvent>

namespace vellorin {

PointerRouting::PointerRouting(QWidget& table, const ZoomMapping& zoom, const CardsOnTable& cards,
                               const PileRow& pileRow, const MeaningBarsAndPanel& meanings,
                               const TableTexts& texts, TableLayoutView& arranging)
    : table(table), zoom(zoom), cards(cards), pileRow(pileRow), meanings(meanings), texts(texts),
      arranging(arranging) {
    watchEverything();
    connectPresses();
}

// Cards, special cards, the meaning panel and bars, the operation read-out and the piles
// are watched for the pointer: it shows meanings, drags what may be dragged and feeds the
// mouse shuffle. Labels and names are dragged as their cards are, while open cards may be
// moved.
void PointerRouting::watchPointer(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
}

void PointerRouting::watchEverything() {
    for (int i = 1; i <= castingPositionCount; ++i) {
        watchPointer(cards.positions[i]);
        watchPointer(cards.labels[i]);
        watchPointer(cards.names[i]);
    }
    for (CardSurface* special : cards.specials())
        watchPointer(special);
    for (QWidget* part : meanings.pointedParts())
        watchPointer(part);
    watchPointer(texts.operationReadout());
    for (CardSurface* pile : pileRow.allPiles())
        watchPointer(pile);
}

// A left click on a card of the positions is the card's; a right click on a label, a name
// or the message asks for the start or the next step, on a read-out or a pile for the next
// step only.
void PointerRouting::connectPresses() {
    for (int i = 1; i <= castingPositionCount; ++i)
        connect(cards.positions[i], &CardSurface::pressed, this,
                [this, i](Qt::MouseButton button, QPoint) {
                    if (button == Qt::LeftButton)
                        emit userInput({InputKind::CardClick, i});
                });
    const auto onRightClick = [this](TableLabel* label, void (PointerRouting::*request)()) {
        connect(label, &TableLabel::pressed, this, [this, request](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton)
                emit(this->*request)();
        });
    };
    for (int i = 1; i <= castingPositionCount; ++i) {
        onRightClick(cards.labels[i], &PointerRouting::advanceRequested);
        onRightClick(cards.names[i], &PointerRouting::advanceRequested);
    }
    onRightClick(texts.castingMessage(), &PointerRouting::advanceRequested);
    for (TableLabel* readout : std::initializer_list<TableLabel*>{
             texts.selectionReadout(), texts.operationReadout(), texts.instructionLine()})
        onRightClick(readout, &PointerRouting::nextRequested);
    for (TableLabel* range : pileRow.rangeCaptions())
        onRightClick(range, &PointerRouting::nextRequested);
    for (CardSurface* pile : pileRow.allPiles())
        connect(pile, &CardSurface::pressed, this, [this](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton)
                emit nextRequested();
        });
}

void PointerRouting::tablePressed(const QMouseEvent& event) {
    emit backgroundPressed();
    // While a layout is arranged, the table takes the arrow keys and nothing runs.
    if (arranging.isArranging()) {
        table.setFocus();
        return;
    }
    if (event.button() == Qt::RightButton)
        emit advanceRequested();
    else if (event.button() == Qt::LeftButton)
        emit userInput(
            {.kind = InputKind::TableClick, .point = zoom.toTable(event.position().toPoint())});
}

void PointerRouting::tablePointerMoved(const QMouseEvent& event) {
    emit userInput(
        {.kind = InputKind::PointerMove, .point = zoom.toTable(event.position().toPoint())});
}

void PointerRouting::setPilesDraggable(bool draggable) {
    pilesDraggable = draggable;
    if (!draggable && pileRow.slotOf(dragged)) {
        dragged->move(pileHome);
        dragged = nullptr;
    }
}

bool PointerRouting::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (arranging.isArranging())
        return arranging.takeEvent(widget, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        beginDrag(widget, *static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        pointerMoved(widget, *static_cast<QMouseEvent*>(event));
        // Handled here: the movement must not reach the table a second time.
        return true;
    case QEvent::MouseButtonRelease:
        endDrag(widget, *static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonDblClick:
        if (const int slot = cards.slotOf(widget))
            emit userInput({InputKind::CardDoubleClick, slot});
        break;
    default:
        break;
    }
    return false;
}

void PointerRouting::pointerMoved(QWidget* widget, const QMouseEvent& move) {
    followDrag(widget, move);
    emit userInput({.kind = InputKind::PointerMove,
                    .point = zoom.toTable(widget->mapTo(&table, move.position().toPoint()))});
    if (const int slot = cards.slotOf(widget)) {
        // A special card pointed at comes in front of what it lies over.
        if (slot > castingPositionCount)
            widget->raise();
        emit userInput({InputKind::CardPointed, slot});
    } else if (QWidget* part = meanings.partOf(widget); part && !dragged)
        // The meaning panel and bars come in front of what they lie over.
        part->raise();
}

// Special cards go with any button, the meaning panel and the operation read-out with the
// left one, and open cards and piles while they may be moved.
void PointerRouting::beginDrag(QWidget* widget, const QMouseEvent& event) {
    const int slot = cards.slotOf(widget);
    const bool left = event.button() == Qt::LeftButton;
    QWidget* item = nullptr;
    if (slot > castingPositionCount)
        item = widget;
    else if (left && cardsDraggable && (slot >= 1 || cards.isLabelOrName(widget)))
        item = widget;
    else if (pileRow.slotOf(widget) && left && pilesDraggable) {
        item = widget;
        pileHome = widget->pos();
    } else if (left && meanings.onPanel(widget))
        item = meanings.panel();
    else if (left && widget == texts.operationReadout())
        item = widget;
    if (!item)
        return;
    dragged = item;
    grabPoint = widget->mapTo(item, event.position().toPoint());
    item->raise();
}

void PointerRouting::followDrag(QWidget* widget, const QMouseEvent& event) {
    if (dragged && event.buttons() != Qt::NoButton)
        dragged->move(widget->mapTo(&table, event.position().toPoint()) - grabPoint);
}

// A dragged pile goes back to its place; let go over another pile, the two are swapped.
void PointerRouting::endDrag(QWidget* widget, const QMouseEvent& event) {
    const std::optional<int> pile = pileRow.slotOf(dragged);
    dragged = nullptr;
    if (!pile)
        return;
    const QPoint point = widget->mapTo(&table, event.position().toPoint());
    pileRow.pile(*pile)->move(pileHome);
    if (const std::optional<int> onto = pileRow.pileAt(point, *pile))
        emit userInput({.kind = InputKind::PileDropped, .pile = *pile, .dropPile = *onto});
}

} // namespace vellorin
