// The table while a layout is arranged: it draws the layout it is given and reports what
// the user does on its items.
#include "datafiles/CastingRules.h"
#include "engine/Placement.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/TableLabel.h"

#include <QFrame>
#include <QMouseEvent>

namespace vellorin {

namespace {

// The marks the three special cards carry while a layout is arranged. beginArranging puts them on,
// and endArranging takes them off again with an empty mark.
const QString meaningCardMark = QStringLiteral("意味札");
const QString significatorMark = QStringLiteral("象徴札");
const QString keyCardMark = QStringLiteral("鍵札");

// isVisibleTo(parent) reports what the item itself was last told, whether or not the table is
// showing. So setVisible is called only when that state really changes, and a redraw with the same
// state neither shows nor hides anything.
void setShown(QWidget& item, bool shown) {
    if (item.isVisibleTo(item.parentWidget()) != shown)
        item.setVisible(shown);
}

} // namespace

// The backs are kept in arrangedBacks so that drawCard later lays the same deck's backs,
// horizontal or vertical. Position cards count from 1 to castingPositionCount, and each is marked
// with its own number, so position 3 shows "3", and each starts unhighlighted.
void TableWidget::beginArranging(DeckKind backs) {
    arranging = true;
    arrangedBacks = backs;
    clear(backs);
    for (int i = 1; i <= castingPositionCount; ++i) {
        positionCards[i]->setMark(QString::number(i));
        positionCards[i]->setHighlighted(false);
    }
    // Each pair holds a reference to a namespace-level mark, which outlives the loop.
    const std::pair<CardSurface*, const QString&> specials[] = {
        {meaningCard, meaningCardMark},
        {significatorCard, significatorMark},
        {keyCard, keyCardMark}};
    for (const auto& [card, mark] : specials) {
        card->setPicture(cardBacks.vertical(backs));
        card->setMark(mark);
    }
}

// Grid and arranging flag are dropped before clear, whose update() then repaints the table without
// the grid. The table is left with Rune backs, whatever deck was arranged.
void TableWidget::endArranging() {
    arranging = false;
    for (int i = 1; i <= castingPositionCount; ++i) {
        positionCards[i]->setMark(QString());
        positionCards[i]->setHighlighted(false);
    }
    for (CardSurface* special : {meaningCard, significatorCard, keyCard})
        special->setMark(QString());
    gridShown = false;
    clear(DeckKind::Rune);
}

// Card, label and name items exist only for casting positions, so {Card, 3} gives
// positionCards[3], while {Card, 0} or a None item gives nullptr. The panel and the special cards
// ignore the position.
QWidget* TableWidget::widgetOf(LayoutItem item) const {
    const int p = item.position;
    const bool position = isCastingPosition(p);
    switch (item.kind) {
    case LayoutItemKind::Card:
        return position ? positionCards[p] : nullptr;
    case LayoutItemKind::Label:
        return position ? positionLabels[p] : nullptr;
    case LayoutItemKind::Name:
        return position ? cardNames[p] : nullptr;
    case LayoutItemKind::MeaningPanel:
        return meaningPanel;
    case LayoutItemKind::MeaningCard:
        return meaningCard;
    case LayoutItemKind::Significator:
        return significatorCard;
    case LayoutItemKind::KeyCard:
        return keyCard;
    case LayoutItemKind::None:
        break;
    }
    return nullptr;
}

// The inverse of widgetOf. A direct child of the meaning panel, such as one of its texts, counts
// as the panel itself; a widget deeper inside it does not. A widget that is none of these gives a
// default item.
LayoutItem TableWidget::arrangedItemOf(const QWidget* widget) const {
    for (int i = 1; i <= castingPositionCount; ++i) {
        if (widget == positionCards[i])
            return {LayoutItemKind::Card, i};
        if (widget == positionLabels[i])
            return {LayoutItemKind::Label, i};
        if (widget == cardNames[i])
            return {LayoutItemKind::Name, i};
    }
    if (widget == meaningPanel || (widget && widget->parentWidget() == meaningPanel))
        return {LayoutItemKind::MeaningPanel};
    if (widget == meaningCard)
        return {LayoutItemKind::MeaningCard};
    if (widget == significatorCard)
        return {LayoutItemKind::Significator};
    if (widget == keyCard)
        return {LayoutItemKind::KeyCard};
    return {};
}

// Everything the user does on the watched items is the arranging's; nothing else sees it.
bool TableWidget::takeArrangingEvent(QWidget* widget, QEvent* event) {
    // Press, move and release are all consumed here, so the items themselves never act on the
    // pointer while arranging.
    const LayoutItem item = arrangedItemOf(widget);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // The press point is mapped into the pressed item's own coordinates and then into table
        // pixels. It is therefore an offset within the item, which is what lets a press on a panel
        // text land inside the panel.
        const auto& press = *static_cast<QMouseEvent*>(event);
        if (QWidget* pressed = widgetOf(item)) {
            setFocus();
            // Inside the panel for a press on one of its texts.
            emit arrangingInput(
                {.kind = ArrangingInput::Kind::Press,
                 .item = item,
                 .point = zoom.toTable(widget->mapTo(pressed, press.position().toPoint())),
                 .button = press.button()});
        }
        // A press is consumed even when its widget maps to no item; in that case no input is
        // emitted.
        return true;
    }
    case QEvent::MouseMove: {
        const auto& move = *static_cast<QMouseEvent*>(event);
        // A move is given in the table's own coordinates, not the item's. held is true while any
        // button is down, whichever item the pointer is over.
        emit arrangingInput({.kind = ArrangingInput::Kind::Move,
                             .item = item,
                             .point = zoom.toTable(widget->mapTo(this, move.position().toPoint())),
                             .held = move.buttons() != Qt::NoButton});
        return true;
    }
    case QEvent::MouseButtonRelease:
        emit arrangingInput({.kind = ArrangingInput::Kind::Release, .item = item});
        return true;
    // In Qt the second press of a double click arrives as this event. Swallowing it means a quick
    // second click emits no Press, only the Release that follows.
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// The size is in table pixels, or an empty QSize when the item has no widget.
QSize TableWidget::itemSize(LayoutItem item) const {
    const QWidget* widget = widgetOf(item);
    return widget ? zoom.toTable(widget->size()) : QSize();
}

// centre is in table pixels; cardTopLeft turns it and the card's screen size into the card's
// top-left corner. The picture is set again only when its cacheKey differs, so a redraw of an
// unchanged layout does not replace the same image.
void TableWidget::drawCard(int position, Placement placement, QPoint centre, bool shown) {
    CardSurface* card = cardAt(position);
    if (!card)
        return;
    const QImage& back = placement == Placement::Horizontal ? cardBacks.horizontal(arrangedBacks)
                                                            : cardBacks.vertical(arrangedBacks);
    if (card->picture().cacheKey() != back.cacheKey())
        card->setPicture(back);
    card->move(cardTopLeft(zoom.toScreen(centre), card->size()));
    setShown(*card, shown);
}

// The caption is replaced only when the text differs. An unknown position draws nothing.
void TableWidget::drawLabel(int position, const QString& text, QPoint centre, bool shown) {
    if (!isCastingPosition(position))
        return;
    TableLabel& label = *positionLabels[position];
    if (label.text() != text)
        label.setCaption(text);
    label.move(cardTopLeft(zoom.toScreen(centre), label.size()));
    setShown(label, shown);
}

// Names are placed with nameTopLeft rather than cardTopLeft, unlike labels and cards.
void TableWidget::drawName(int position, const QString& text, QPoint centre, bool shown) {
    if (!isCastingPosition(position))
        return;
    TableLabel& name = *cardNames[position];
    if (name.text() != text)
        name.setCaption(text);
    name.move(nameTopLeft(zoom.toScreen(centre), name.size()));
    setShown(name, shown);
}

// Special cards share nameTopLeft with names. A kind that widgetOf cannot map draws nothing.
void TableWidget::drawSpecialCard(LayoutItemKind kind, QPoint centre, bool shown) {
    if (QWidget* card = widgetOf({kind})) {
        card->move(nameTopLeft(zoom.toScreen(centre), card->size()));
        setShown(*card, shown);
    }
}

// When shown, the bars go back to their starting captions and all bar and panel texts are emptied,
// so nothing from a reading remains. When not shown, the texts are left alone and the default
// parts decide what stays visible. The panel is moved in either case.
void TableWidget::drawMeaningArea(QPoint panelTopLeft, MeaningDisplay display, bool shown) {
    meaningPanel->move(zoom.toScreen(panelTopLeft));
    const MeaningAreaParts parts = shown ? partsOf(display.area) : MeaningAreaParts{};
    if (shown) {
        const MeaningBarCaptions captions = startingBarCaptions(display);
        setMeaningBarCaption(MeaningBar::Upper, captions.upper);
        setMeaningBarCaption(MeaningBar::Lower, captions.lower);
        setMeaningBarText(MeaningBar::Upper, QString());
        setMeaningBarText(MeaningBar::Lower, QString());
        setMeaningPanelTexts({}, {}, {}, {});
    }
    setShown(*meaningPanel, parts.panel);
    setShown(*upperMeaningBar, parts.upperBar);
    setShown(*lowerMeaningBar, parts.lowerBar);
}

void TableWidget::raiseItem(LayoutItem item) {
    if (QWidget* widget = widgetOf(item))
        widget->raise();
}

void TableWidget::lowerItem(LayoutItem item) {
    if (QWidget* widget = widgetOf(item))
        widget->lower();
}

// Only the card at position ends up highlighted; a position outside 1 to castingPositionCount,
// such as 0, clears them all. A card is touched only when its state changes.
void TableWidget::highlightCard(int position) {
    for (int i = 1; i <= castingPositionCount; ++i)
        if (positionCards[i]->highlighted() != (i == position))
            positionCards[i]->setHighlighted(i == position);
}

// The frame takes the item's geometry in the table and is raised above everything. It is hidden
// for a None item, an item without a widget, or one not visible in the table.
void TableWidget::frameItem(LayoutItem item) {
    const QWidget* framed = item.kind == LayoutItemKind::None ? nullptr : widgetOf(item);
    if (!framed || !framed->isVisibleTo(this)) {
        selectionFrame->hide();
        return;
    }
    selectionFrame->setGeometry(framed->geometry());
    selectionFrame->show();
    selectionFrame->raise();
}

// Replaces every line. Each drawLine reads the colour and mode from the settings again.
void TableWidget::drawArrangedLines(const std::vector<QLineF>& drawn, int width) {
    lines.clear();
    for (const QLineF& line : drawn)
        drawLine(line, width);
    update();
}

// Repaints only when the grid's state really changes.
void TableWidget::showGrid(bool shown) {
    if (gridShown == shown)
        return;
    gridShown = shown;
    update();
}

} // namespace vellorin
