#pragma once

#include "datafiles/Casting.h"

#include <QPoint>
#include <QSize>

#include <array>

namespace vellorin {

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

// A casting's layout while it is arranged, kept as the casting keeps it: every position's
// card, label and name by their centres, with its label text, rule, placement and whether
// it is disabled; the special cards by their centres and the meaning panel by its top left.
// Every step of the arranging goes from one such value to another.
struct ArrangedLayout {
    std::array<CastingPosition, castingPositionCount> positions{};
    QPoint meaningPanelTopLeft;
    QPoint meaningCardCentre;
    QPoint significatorCentre;
    QPoint keyCardCentre;
    // The names read as a reset captions them, "カード名称 3", rather than "名称3".
    bool namesAsReset = false;

    // Position n, 1..78.
    const CastingPosition& position(int n) const { return positions[n - 1]; }
    CastingPosition& position(int n) { return positions[n - 1]; }
    bool operator==(const ArrangedLayout&) const = default;
};

ArrangedLayout arrangedLayoutOf(const Casting& casting);
// The layout's places, texts and position states become the casting's; the rest of the
// casting stays.
void putLayoutInto(const ArrangedLayout& layout, Casting& casting);

// Where the layout keeps an item: the centre of a card, label, name or special card, the
// top left of the meaning panel.
QPoint placeOf(const ArrangedLayout& layout, LayoutItem item);
void setPlace(ArrangedLayout& layout, LayoutItem item, QPoint place);

// The item moved to a new place. A card takes its label and name along: the three are one
// position.
void moveItem(ArrangedLayout& layout, LayoutItem item, QPoint place);

// Where an item of a size lies when it is kept at `place`, and back: cards and labels drop
// the half pixel of an odd size, names and the special cards round it the other way.
QPoint topLeftOf(LayoutItemKind kind, QPoint place, QSize size);
QPoint placeAt(LayoutItemKind kind, QPoint topLeft, QSize size);

// The name a position's card shows while it is arranged.
QString arrangedName(const ArrangedLayout& layout, int position);

} // namespace vellorin
