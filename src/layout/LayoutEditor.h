#pragma once

#include "datafiles/Casting.h"
#include "layout/ArrangedLayout.h"
#include "layout/LayoutView.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>

#include <array>
#include <vector>

namespace vellorin {

// What can be shown and hidden while a layout is arranged.
enum class ArrangedPart {
    Cards,
    Names,
    Labels,
    MeaningArea,
    MeaningCard,
    Lines,
    Grid,
    Significator,
    KeyCard
};
constexpr int arrangedPartCount = 9;

// Arranging a casting's layout on the table: while it runs the table shows every position
// face down with its number, and the user picks, drags and nudges cards, labels, names, the
// special cards and the meaning panel, sets a position's rule, placement and disabled state,
// edits a label's text, snaps to the grid and resets the layout. The layout is a value
// (ArrangedLayout) that the table draws; each change is a step, from one value to another,
// that can be undone and redone.
class LayoutEditor final : public QObject {
    Q_OBJECT

public:
    explicit LayoutEditor(LayoutView& view, QObject* parent = nullptr);

    // Lays the casting out for arranging: its cards face down and numbered, the labels,
    // names, special cards and the meaning panel on their places (shown as the parts ask).
    // A casting made anew starts from the layout a reset gives, which nothing asks to apply.
    enum class Start { AsStored, Anew };
    void begin(const Casting& casting, Start start = Start::AsStored);
    void end();
    bool active() const { return active_; }

    // The casting's counts, lines and meaning display as applied: what the parts show. The
    // arranged layout stays as it is.
    void takeSettings(const Casting& casting);
    // The meaning display chosen, applied or not: what the meaning area part shows.
    void setMeaningDisplay(MeaningDisplay display);
    // The casting's layout as arranged: places, labels, rules, placements, disabled states.
    void arrangedInto(Casting& casting) const;
    // Arranged since begin or the last mark: there is something to apply.
    bool arrangedSinceMark() const { return !undo.isClean(); }
    void markApplied() { undo.setClean(); }

    void setShown(ArrangedPart part, bool shown);
    bool shown(ArrangedPart part) const { return shownParts[static_cast<int>(part)]; }

    void selectCard(int position);
    // Nothing picked: no card highlighted, no frame.
    void clearSelection();
    void selectLabel(int position);
    int selectedCard() const { return selectedCard_; }
    int selectedLabel() const { return selectedLabel_; }
    LayoutItem selected() const { return selected_; }

    // The selected card's edit values.
    void setRule(OrientationRule rule);
    void setPlacement(Placement placement);
    void toggleDisabled();
    OrientationRule rule(int position) const { return layout_.position(position).rule; }
    Placement placement(int position) const { return layout_.position(position).placement; }
    bool disabled(int position) const { return layout_.position(position).disabled; }

    // The selected label's text, as typed.
    void setLabelText(const QString& text);

    // The selected item moves by a pixel or so (the arrow keys).
    void nudge(QPoint by);
    void snapToGrid();
    void reset();

    QUndoStack& undoStack() { return undo; }
    // Where the item pointed at or picked last lies, as the toolbar reads it out.
    const QString& readout() const { return readout_; }

    // What the user does on the table's items.
    void takeInput(const ArrangingInput& input);

    // The layout as arranged, and a layout to arrange from: a step done or undone.
    const ArrangedLayout& layout() const { return layout_; }
    void show(const ArrangedLayout& layout);

signals:
    void readoutChanged(const QString& readout);
    void cardSelected(int position);
    void labelSelected(int position, const QString& text);
    // A step was done, undone or redone.
    void arranged();

private:
    void step(const QString& what, const ArrangedLayout& before, int mergeKey = -1);
    bool itemShown(LayoutItem item) const;
    QSize sizeOf(LayoutItem item) const;
    QPoint topLeftOf(LayoutItem item) const;
    void draw();
    // Everything drawn, each part stacked in its order.
    void redraw();
    void drawPosition(int position);
    void drawSpecialCards();
    void drawMeaningArea();
    void drawLines();
    // Each part shown in its order: the first card, label and name on top of the others.
    void stack(ArrangedPart part);
    void frameSelection();
    void showReadoutOf(LayoutItem item);
    void press(const ArrangingInput& input);
    void follow(const ArrangingInput& input);

    LayoutView& view;
    QUndoStack undo;
    bool active_ = false;
    ArrangedLayout layout_;
    std::array<bool, arrangedPartCount> shownParts{};
    int positionCount = 0;
    int labelCount = 0;
    std::vector<CastingLine> lines;
    int lineWidth = 1;
    MeaningDisplay meaningDisplay;
    bool runes = true;

    LayoutItem selected_;
    int selectedCard_ = 0;
    int selectedLabel_ = 0;
    QString readout_;

    // The drag in progress: the item, where it was taken hold of, and the layout before.
    LayoutItem dragged;
    QPoint grabPoint;
    ArrangedLayout beforeDrag;
};

} // namespace vellorin
