#pragma once

#include "engine/Input.h"
#include "engine/Reading.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace vellorin {

namespace testing {
class TableInspection;
}

class CardBacks;
class CardSurface;
enum class FontSlot : int;
class LabelButton;
struct SettingsRecord;
class TableLabel;
struct ZoomMapping;

// The row of the deck operations across the table: the three piles (slots 0 upper, 1
// middle, 2 lower), each with its card range above it and its end marks below, which the
// user clicks to turn the pile, and the two buttons the operations centre on the table,
// the reversal's and the random draw's "　選択　".
class PileRow final : public QObject {
    Q_OBJECT

public:
    // The piles lie under the texts of the table, their captions and buttons above them:
    // the captions and buttons come once the texts are made.
    PileRow(QWidget& table, const ZoomMapping& zoom, const CardBacks& backs);
    void createCaptionsAndButtons();

    void applyColours(const SettingsRecord& settings);
    std::vector<std::pair<QWidget*, FontSlot>> fontSlots() const;
    void hide();

    void showSelectButton(int top);
    void hideSelectButton();
    void showReverseButton(const QString& caption, int top);
    void hideReverseButton();
    void setCaptions(int slot, const QString& range, const QString& endMarks);
    void showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks);
    QRect pilePlace(int slot) const;
    void movePile(int slot, QPoint topLeft);
    void hideCaptions();
    void namePile(int slot, const QString& name);

    CardSurface* pile(int slot) const { return piles[slot]; }
    const std::array<CardSurface*, 3>& allPiles() const { return piles; }
    std::array<QWidget*, 3> endMarks() const;
    const std::array<TableLabel*, 3>& rangeCaptions() const { return cardRangeCaptions; }
    // The buttons after the piles, in the keyboard's order.
    std::vector<QWidget*> buttons() const;
    // The slot of a pile surface; none for other widgets.
    std::optional<int> slotOf(const QWidget* widget) const;
    // The pile shown at a point of the table other than `except`.
    std::optional<int> pileAt(QPoint point, int except) const;

signals:
    // The left button on the select or the reversal's button, or on a pile's end marks.
    void input(const Input& input);
    // The right button on the reversal's button or on end marks.
    void nextRequested();

private:
    void connectButtons();
    void placeCaptions(int slot);

    friend class testing::TableInspection;

    QWidget& table;
    const ZoomMapping& zoom;
    const CardBacks& backs;
    std::array<CardSurface*, 3> piles{};
    std::array<LabelButton*, 3> pileEndMarks{};
    std::array<TableLabel*, 3> cardRangeCaptions{};
    LabelButton* reverseCaption = nullptr;
    LabelButton* selectCaption = nullptr;
};

} // namespace vellorin
