#pragma once

#include "datafiles/Casting.h"
#include "datafiles/CastingRules.h"
#include "layout/ArrangedLayout.h"

#include <QLineF>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

namespace vellorin {

// What the user does on the table's items while a layout is arranged: presses an item
// (`point` inside it), moves the pointer (`point` on the table, over `item`, a button held
// or not), lets go, or presses an arrow key (`point` the step).
struct ArrangingInput {
    enum class Kind { Press, Move, Release, Arrow };
    Kind kind = Kind::Move;
    LayoutItem item;
    QPoint point;
    Qt::MouseButton button = Qt::NoButton;
    bool held = false;
};

// The table as the arranging of a layout sees it: it draws the items where the layout
// keeps them and reports what the user does on them (the table's arrangingInput signal).
class LayoutView {
public:
    virtual ~LayoutView() = default;

    // From begin to end the table belongs to the arranging: everything else hidden, the
    // cards and special cards showing `backs`, each card numbered and each special card
    // named in its middle.
    virtual void beginArranging(DeckKind backs) = 0;
    virtual void endArranging() = 0;

    // The size an item is drawn in now: what its text or its back makes it.
    virtual QSize itemSize(LayoutItem item) const = 0;

    // The items, each centred on its place (the meaning panel at its top left).
    virtual void drawCard(int position, Placement placement, QPoint centre, bool shown) = 0;
    virtual void drawLabel(int position, const QString& text, QPoint centre, bool shown) = 0;
    virtual void drawName(int position, const QString& text, QPoint centre, bool shown) = 0;
    virtual void drawSpecialCard(LayoutItemKind kind, QPoint centre, bool shown) = 0;
    // The area of the meaning display, as a reading shows it before a card is read.
    virtual void drawMeaningArea(QPoint panelTopLeft, MeaningDisplay display, bool shown) = 0;
    virtual void raiseItem(LayoutItem item) = 0;
    virtual void lowerItem(LayoutItem item) = 0;

    // The card picked shows inverted (0: none); the label or name picked is framed in red
    // while it shows (LayoutItemKind::None: no frame).
    virtual void highlightCard(int position) = 0;
    virtual void frameItem(LayoutItem item) = 0;

    virtual void drawArrangedLines(const std::vector<QLineF>& lines, int width) = 0;
    virtual void showGrid(bool shown) = 0;
};

} // namespace vellorin
