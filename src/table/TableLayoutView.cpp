/*
 * Implements LayoutView on the live table widgets. Arranging code calls the draw methods with
 * table coordinates, which ZoomMapping converts to screen positions for the position cards,
 * labels, names, special cards and meaning display. Going the other way, takeEvent and takeKey
 * turn mouse input and arrow keys into arrangingInput signals, with points mapped back through
 * ZoomMapping. beginArranging numbers the positions, marks the special cards and shows the chosen
 * backs; endArranging removes the marks and hides the grid. A red frame, which is a child of the
 * table, outlines the picked item, and the table's painting calls paintGrid.
 */
#include "table/TableLayoutView.h"

#include "datafiles/CastingRules.h"
#include "engine/Placement.h"
#include "layout/LayoutArithmetic.h"
#include "table/CardBacks.h"
#include "table/CardSurface.h"
#include "table/CardsOnTable.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/TableWidget.h"
#include "table/ZoomMapping.h"
#include "widgets/TableLabel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vellorin {

namespace {

const QString meaningCardMark = QStringLiteral("意味札");
const QString significatorMark = QStringLiteral("象徴札");
const QString keyCardMark = QStringLiteral("鍵札");

// isVisibleTo(parent) tests the item's own shown state even when an ancestor is hidden. setVisible
// is called only on a change, so redrawing every item does not send repeated show and hide events.
void setShown(QWidget& item, bool shown) {
    if (item.isVisibleTo(item.parentWidget()) != shown)
        item.setVisible(shown);
}

} // namespace

TableLayoutView::TableLayoutView(TableWidget& table, const ZoomMapping& zoom,
                                 const CardsOnTable& cards, const CardBacks& backs,
                                 MeaningBarsAndPanel& meanings)
    : table(table), zoom(zoom), cards(cards), backs(backs), meanings(meanings),
      selectionFrame(new QFrame(&table)) {
    selectionFrame->setFrameShape(QFrame::Box);
    selectionFrame->setStyleSheet(QStringLiteral("color: red"));
    selectionFrame->hide();
}

void TableLayoutView::beginArranging(DeckKind backsShown) {
    arranging = true;
    arrangedBacks = backsShown;
    table.clear(backsShown);
    for (int i = 1; i <= castingPositionCount; ++i) {
        cards.positions[i]->setMark(QString::number(i));
        cards.positions[i]->setHighlighted(false);
    }
    // Each special card shows the vertical back of the chosen deck and its own mark.
    const std::pair<CardSurface*, const QString&> specials[] = {
        {cards.meaningCard, meaningCardMark},
        {cards.significatorCard, significatorMark},
        {cards.keyCard, keyCardMark}};
    for (const auto& [card, mark] : specials) {
        card->setPicture(backs.vertical(backsShown));
        card->setMark(mark);
    }
}

void TableLayoutView::endArranging() {
    arranging = false;
    for (int i = 1; i <= castingPositionCount; ++i) {
        cards.positions[i]->setMark(QString());
        cards.positions[i]->setHighlighted(false);
    }
    for (CardSurface* special : cards.specials())
        special->setMark(QString());
    gridShown_ = false;
    // The table is always cleared with the rune backs, whatever deck was arranged.
    table.clear(DeckKind::Rune);
}

QWidget* TableLayoutView::widgetOf(LayoutItem item) const {
    const int p = item.position;
    // Card, label and name items outside the casting positions have no widget, so callers must
    // handle nullptr.
    const bool position = isCastingPosition(p);
    switch (item.kind) {
    case LayoutItemKind::Card:
        return position ? cards.positions[p] : nullptr;
    case LayoutItemKind::Label:
        return position ? cards.labels[p] : nullptr;
    case LayoutItemKind::Name:
        return position ? cards.names[p] : nullptr;
    case LayoutItemKind::MeaningPanel:
        return meanings.panel();
    case LayoutItemKind::MeaningCard:
        return cards.meaningCard;
    case LayoutItemKind::Significator:
        return cards.significatorCard;
    case LayoutItemKind::KeyCard:
        return cards.keyCard;
    case LayoutItemKind::None:
        break;
    }
    return nullptr;
}

LayoutItem TableLayoutView::arrangedItemOf(const QWidget* widget) const {
    for (int i = 1; i <= castingPositionCount; ++i) {
        if (widget == cards.positions[i])
            return {LayoutItemKind::Card, i};
        if (widget == cards.labels[i])
            return {LayoutItemKind::Label, i};
        if (widget == cards.names[i])
            return {LayoutItemKind::Name, i};
    }
    // onPanel also matches the panel's texts, so a press on a text counts as the panel.
    if (meanings.onPanel(widget))
        return {LayoutItemKind::MeaningPanel};
    if (widget == cards.meaningCard)
        return {LayoutItemKind::MeaningCard};
    if (widget == cards.significatorCard)
        return {LayoutItemKind::Significator};
    if (widget == cards.keyCard)
        return {LayoutItemKind::KeyCard};
    return {};
}

bool TableLayoutView::takeEvent(QWidget* widget, QEvent* event) {
    const LayoutItem item = arrangedItemOf(widget);
    switch (event->type()) {
    // Every mouse event is consumed, even on widgets that are not items, so nothing else acts
    // during arranging. Double clicks are swallowed without a signal.
    case QEvent::MouseButtonPress:
        pressed(widget, *static_cast<QMouseEvent*>(event), item);
        return true;
    case QEvent::MouseMove: {
        const auto& move = *static_cast<QMouseEvent*>(event);
        emit arrangingInput(
            {.kind = ArrangingInput::Kind::Move,
             .item = item,
             .point = zoom.toTable(widget->mapTo(&table, move.position().toPoint())),
             .held = move.buttons() != Qt::NoButton});
        return true;
    }
    case QEvent::MouseButtonRelease:
        emit arrangingInput({.kind = ArrangingInput::Kind::Release, .item = item});
        return true;
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void TableLayoutView::pressed(QWidget* widget, const QMouseEvent& press, LayoutItem item) {
    // A press on something with no item is consumed without a signal. Focus goes to the table so
    // that the arrow keys that follow reach takeKey through it.
    if (QWidget* pressedItem = widgetOf(item)) {
        table.setFocus();
        // Inside the panel for a press on one of its texts.
        emit arrangingInput(
            {.kind = ArrangingInput::Kind::Press,
             .item = item,
             .point = zoom.toTable(widget->mapTo(pressedItem, press.position().toPoint())),
             .button = press.button()});
    }
}

bool TableLayoutView::takeKey(const QKeyEvent& event) {
    static const std::pair<int, QPoint> arrows[] = {{Qt::Key_Left, {-1, 0}},
                                                    {Qt::Key_Right, {1, 0}},
                                                    {Qt::Key_Up, {0, -1}},
                                                    {Qt::Key_Down, {0, 1}}};
    // Only the key is compared, not the modifiers, and each press moves the item by one unit in
    // table coordinates.
    if (arranging)
        for (const auto& [key, step] : arrows)
            if (event.key() == key) {
                emit arrangingInput({.kind = ArrangingInput::Kind::Arrow, .point = step});
                return true;
            }
    return false;
}

// The grid of layout editing: lines every grid step across, and down from the layout's
// origin, inverting what lies beneath.
void TableLayoutView::paintGrid(QPainter& painter) const {
    // This mode inverts the pixels beneath, so the grid shows on any background and the pen colour
    // has no effect. The usual mode is restored afterwards for the painting that follows.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1));
    const QSize size = zoom.toTable(table.size());
    // The 1.2 factor draws lines past the edge: with a width of 600 and a step of 10, i runs from
    // 0 to 72, so the last line is at x = 720.
    for (int i = 0; i <= static_cast<int>(size.width() / double(gridStep) * 1.2); ++i)
        painter.drawLine(i * gridStep, 0, i * gridStep, size.height());
    for (int i = 0; i <= static_cast<int>(size.height() / double(gridStep) * 1.2); ++i)
        painter.drawLine(0, i * gridStep + layoutOriginY, size.width(),
                         i * gridStep + layoutOriginY);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TableLayoutView::hideFrame() {
    selectionFrame->hide();
}

QSize TableLayoutView::itemSize(LayoutItem item) const {
    const QWidget* widget = widgetOf(item);
    // An item with no widget has an empty size.
    return widget ? zoom.toTable(widget->size()) : QSize();
}

void TableLayoutView::drawCard(int position, Placement placement, QPoint centre, bool shown) {
    CardSurface* card = cards.at(position);
    if (!card)
        return;
    const QImage& back = placement == Placement::Horizontal ? backs.horizontal(arrangedBacks)
                                                            : backs.vertical(arrangedBacks);
    // Comparing cache keys swaps the picture only when the back actually changes, for example when
    // a card turns between horizontal and vertical, rather than on every redraw.
    if (card->picture().cacheKey() != back.cacheKey())
        card->setPicture(back);
    // Cards are placed by their centre through cardTopLeft, while names and special cards use
    // nameTopLeft.
    card->move(cardTopLeft(zoom.toScreen(centre), card->size()));
    setShown(*card, shown);
}

void TableLayoutView::drawLabel(int position, const QString& text, QPoint centre, bool shown) {
    if (!isCastingPosition(position))
        return;
    TableLabel& label = *cards.labels[position];
    if (label.text() != text)
        label.setCaption(text);
    label.move(cardTopLeft(zoom.toScreen(centre), label.size()));
    setShown(label, shown);
}

void TableLayoutView::drawName(int position, const QString& text, QPoint centre, bool shown) {
    if (!isCastingPosition(position))
        return;
    TableLabel& name = *cards.names[position];
    if (name.text() != text)
        name.setCaption(text);
    name.move(nameTopLeft(zoom.toScreen(centre), name.size()));
    setShown(name, shown);
}

void TableLayoutView::drawSpecialCard(LayoutItemKind kind, QPoint centre, bool shown) {
    if (QWidget* card = widgetOf({kind})) {
        card->move(nameTopLeft(zoom.toScreen(centre), card->size()));
        setShown(*card, shown);
    }
}

void TableLayoutView::drawMeaningArea(QPoint panelTopLeft, MeaningDisplay display, bool shown) {
    // The panel is moved even when hidden, so it is already in place when it is shown.
    meanings.placePanel(panelTopLeft);
    // When hidden, every part is false and the panel and both bars are hidden. When shown, the
    // bars get their starting captions and every text is emptied.
    const MeaningAreaParts parts = shown ? partsOf(display.area) : MeaningAreaParts{};
    if (shown) {
        const MeaningBarCaptions captions = startingBarCaptions(display);
        meanings.setBarCaption(MeaningBar::Upper, captions.upper);
        meanings.setBarCaption(MeaningBar::Lower, captions.lower);
        meanings.setBarText(MeaningBar::Upper, QString());
        meanings.setBarText(MeaningBar::Lower, QString());
        meanings.setPanelTexts({}, {}, {}, {});
    }
    setShown(*meanings.panel(), parts.panel);
    setShown(*meanings.bar(MeaningBar::Upper), parts.upperBar);
    setShown(*meanings.bar(MeaningBar::Lower), parts.lowerBar);
}

void TableLayoutView::raiseItem(LayoutItem item) {
    if (QWidget* widget = widgetOf(item))
        widget->raise();
}

void TableLayoutView::lowerItem(LayoutItem item) {
    if (QWidget* widget = widgetOf(item))
        widget->lower();
}

void TableLayoutView::highlightCard(int position) {
    // Only cards whose state changes are touched. A position outside 1 to the position count, such
    // as 0, clears every highlight.
    for (int i = 1; i <= castingPositionCount; ++i)
        if (cards.positions[i]->highlighted() != (i == position))
            cards.positions[i]->setHighlighted(i == position);
}

void TableLayoutView::frameItem(LayoutItem item) {
    const QWidget* framed = item.kind == LayoutItemKind::None ? nullptr : widgetOf(item);
    // The frame also hides when the item's widget is hidden on the table.
    if (!framed || !framed->isVisibleTo(&table)) {
        selectionFrame->hide();
        return;
    }
    selectionFrame->setGeometry(framed->geometry());
    selectionFrame->show();
    // Raising keeps the frame above the item it outlines.
    selectionFrame->raise();
}

void TableLayoutView::drawArrangedLines(const std::vector<QLineF>& lines, int width) {
    table.replaceLines(lines, width);
}

void TableLayoutView::showGrid(bool shown) {
    // The table repaints only when the grid is actually switched on or off.
    if (gridShown_ == shown)
        return;
    gridShown_ = shown;
    table.update();
}

} // namespace vellorin
