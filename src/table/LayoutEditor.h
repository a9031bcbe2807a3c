#pragma once

#include "datafiles/Casting.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>

#include <array>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace vellorin {

class TableWidget;

// The items a layout is made of, as the user picks them on the table.
enum class LayoutItemKind {
    None,
    Card,
    Label,
    Name,
    MeaningPanel,
    MeaningCard,
    Significator,
    KeyCard
};

struct LayoutItem {
    LayoutItemKind kind = LayoutItemKind::None;
    int position = 0; // 1..78 for cards, labels and names
    bool operator==(const LayoutItem&) const = default;
};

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

// A layout as it lies on the table at one moment: where every item lies (top-left corners),
// what the labels and names read, and each position's orientation rule, placement and
// whether it is disabled. Every step of the arranging goes from one to another.
struct ArrangedLayout {
    std::array<QPoint, castingPositionCount + 1> cards{}, labels{}, names{}; // 1..78
    std::array<QString, castingPositionCount + 1> labelTexts, nameTexts;
    std::array<OrientationRule, castingPositionCount + 1> rules{};
    std::array<Placement, castingPositionCount + 1> placements{};
    std::array<bool, castingPositionCount + 1> disabled{};
    QPoint meaningPanel, meaningCard, significator, keyCard;
    bool operator==(const ArrangedLayout&) const = default;
};

// Arranging a casting's layout on the table: while it runs the table shows every position
// face down with its number, and the user picks, drags and nudges cards, labels, names, the
// special cards and the meaning panel, sets a position's rule, placement and disabled state,
// edits a label's text, snaps to the grid and resets the layout. Each change is a step that
// can be undone and redone.
class LayoutEditor final : public QObject {
    Q_OBJECT

public:
    explicit LayoutEditor(TableWidget& table);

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
    OrientationRule rule(int position) const { return layout().rules[position]; }
    Placement placement(int position) const { return layout().placements[position]; }
    bool disabled(int position) const { return layout().disabled[position]; }

    // The selected label's text, as typed.
    void setLabelText(const QString& text);

    // The selected item moves by a pixel or so (the arrow keys).
    void nudge(QPoint by);
    void snapToGrid();
    void reset();

    QUndoStack& undoStack() { return undo; }
    // Where the item pointed at or picked last lies, as the toolbar reads it out.
    const QString& readout() const { return readout_; }

    // The table hands over what the user does on its items while arranging; true when it
    // was taken.
    bool takeEvent(QWidget* item, QEvent* event);
    bool takeKey(QKeyEvent* event);

    // Applies a layout to the table: a step done or undone.
    void show(const ArrangedLayout& layout);
    ArrangedLayout layout() const;

signals:
    void readoutChanged(const QString& readout);
    void cardSelected(int position);
    void labelSelected(int position, const QString& text);
    // A step was done, undone or redone.
    void arranged();

private:
    void step(const QString& what, const ArrangedLayout& before, int mergeKey = -1);
    QWidget* widgetOf(LayoutItem item) const;
    LayoutItem itemOf(const QWidget* widget) const;
    void showCardBack(int position, Placement placement);
    void highlightSelectedCard();
    void frameSelection();
    void showReadoutOf(const QWidget* widget);
    void showCards();
    void showLines();
    void moveItem(LayoutItem item, QPoint topLeft);

    TableWidget& table;
    QUndoStack undo;
    bool active_ = false;
    // Each position's edit values as arranged.
    std::array<OrientationRule, castingPositionCount + 1> rules_{};
    std::array<Placement, castingPositionCount + 1> placements_{};
    std::array<bool, castingPositionCount + 1> disabled_{};
    std::array<bool, arrangedPartCount> shownParts{};
    int positionCount = 0;
    int labelCount = 0;
    std::array<CastingLine, castingLineCount> lines{};
    int lineWidth = 1;
    MeaningDisplay meaningDisplay;
    bool runes = true;

    LayoutItem selected_;
    int selectedCard_ = 0;
    int selectedLabel_ = 0;
    QString readout_;

    // The drag in progress: the item, where it was taken hold of, and the layout before.
    QWidget* dragged = nullptr;
    QPoint grabPoint;
    ArrangedLayout beforeDrag;
};

} // namespace vellorin
