#pragma once

#include "layout/LayoutView.h"

#include <QObject>

class QEvent;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace vellorin {

namespace testing {
class TableInspection;
}

class CardBacks;
struct CardsOnTable;
class MeaningBarsAndPanel;
class TableWidget;
struct ZoomMapping;

// The table as the arranging of a layout sees it: it draws the layout it is given on the
// table's cards, texts and meaning display, with the grid and a frame around the item
// picked, and reports what the user does on the items.
class TableLayoutView final : public QObject, public LayoutView {
    Q_OBJECT

public:
    // The frame around the item picked lies above everything the table has.
    TableLayoutView(TableWidget& table, const ZoomMapping& zoom, const CardsOnTable& cards,
                    const CardBacks& backs, MeaningBarsAndPanel& meanings);

    bool isArranging() const { return arranging; }
    // Everything the user does on the table's items while a layout is arranged is the
    // arranging's; nothing else sees it.
    bool takeEvent(QWidget* widget, QEvent* event);
    // The arrow keys move the item picked.
    bool takeKey(const QKeyEvent& event);
    bool gridShown() const { return gridShown_; }
    // The grid while it is shown, in table pixels.
    void paintGrid(QPainter& painter) const;
    void hideFrame();

    void beginArranging(DeckKind backs) override;
    void endArranging() override;
    QSize itemSize(LayoutItem item) const override;
    void drawCard(int position, Placement placement, QPoint centre, bool shown) override;
    void drawLabel(int position, const QString& text, QPoint centre, bool shown) override;
    void drawName(int position, const QString& text, QPoint centre, bool shown) override;
    void drawSpecialCard(LayoutItemKind kind, QPoint centre, bool shown) override;
    void drawMeaningArea(QPoint panelTopLeft, MeaningDisplay display, bool shown) override;
    void raiseItem(LayoutItem item) override;
    void lowerItem(LayoutItem item) override;
    void highlightCard(int position) override;
    void frameItem(LayoutItem item) override;
    void drawArrangedLines(const std::vector<QLineF>& lines, int width) override;
    void showGrid(bool shown) override;

signals:
    void arrangingInput(const ArrangingInput& input);

private:
    // The arranged item a widget shows (a panel text stands for the panel), and back.
    LayoutItem arrangedItemOf(const QWidget* widget) const;
    QWidget* widgetOf(LayoutItem item) const;
    void pressed(QWidget* widget, const QMouseEvent& press, LayoutItem item);

    friend class testing::TableInspection;

    TableWidget& table;
    const ZoomMapping& zoom;
    const CardsOnTable& cards;
    const CardBacks& backs;
    MeaningBarsAndPanel& meanings;
    QFrame* selectionFrame;
    bool arranging = false;
    DeckKind arrangedBacks = DeckKind::Rune;
    bool gridShown_ = false;
};

} // namespace vellorin
