/*
 * Copies a casting's layout into and out of the ArrangedLayout that the editor changes, and finds,
 * sets and moves single items within it. placeIn is the one map from a LayoutItem to the QPoint
 * member that keeps it. placeOf, setPlace and moveItem all go through it, so an item with no place
 * reads as the origin and is ignored when written. topLeftOf and placeAt convert between a kept
 * place and the item's top-left corner, depending on its kind.
 */
#include "layout/ArrangedLayout.h"

#include "engine/Placement.h"
#include "layout/LayoutArithmetic.h"

namespace vellorin {

namespace {

// The place of an item in the layout; none for no item.
template <class Layout>
auto placeIn(Layout& layout, LayoutItem item) -> decltype(&layout.keyCardCentre) {
    const int p = item.position;
    switch (item.kind) {
    case LayoutItemKind::Card:
        // A position outside the casting's range gives null instead of indexing past positions.
        return isCastingPosition(p) ? &layout.position(p).centre : nullptr;
    case LayoutItemKind::Label:
        return isCastingPosition(p) ? &layout.position(p).labelCentre : nullptr;
    case LayoutItemKind::Name:
        return isCastingPosition(p) ? &layout.position(p).nameCentre : nullptr;
    case LayoutItemKind::MeaningPanel:
        return &layout.meaningPanelTopLeft;
    case LayoutItemKind::MeaningCard:
        return &layout.meaningCardCentre;
    case LayoutItemKind::Significator:
        return &layout.significatorCentre;
    case LayoutItemKind::KeyCard:
        return &layout.keyCardCentre;
    case LayoutItemKind::None:
        break;
    }
    return nullptr;
}

bool roundsLikeACard(LayoutItemKind kind) {
    return kind == LayoutItemKind::Card || kind == LayoutItemKind::Label;
}

} // namespace

ArrangedLayout arrangedLayoutOf(const Casting& casting) {
    ArrangedLayout layout;
    layout.positions = casting.positions;
    layout.meaningPanelTopLeft = casting.meaningPanelTopLeft;
    layout.meaningCardCentre = casting.meaningCardCentre;
    layout.significatorCentre = casting.significatorCentre;
    layout.keyCardCentre = casting.keyCardCentre;
    return layout;
}

void putLayoutInto(const ArrangedLayout& layout, Casting& casting) {
    casting.positions = layout.positions;
    casting.meaningPanelTopLeft = layout.meaningPanelTopLeft;
    casting.meaningCardCentre = layout.meaningCardCentre;
    casting.significatorCentre = layout.significatorCentre;
    casting.keyCardCentre = layout.keyCardCentre;
}

QPoint placeOf(const ArrangedLayout& layout, LayoutItem item) {
    const QPoint* place = placeIn(layout, item);
    return place ? *place : QPoint();
}

void setPlace(ArrangedLayout& layout, LayoutItem item, QPoint place) {
    if (QPoint* kept = placeIn(layout, item))
        *kept = place;
}

void moveItem(ArrangedLayout& layout, LayoutItem item, QPoint place) {
    QPoint* kept = placeIn(layout, item);
    if (!kept)
        return;
    // The card's offset is added to its label and name, so they keep their distance from it. For
    // example, a card moved from (100,100) to (130,90) shifts both by (30,-10). Moving a label or
    // name leaves the card where it is.
    const QPoint by = place - *kept;
    *kept = place;
    if (item.kind == LayoutItemKind::Card) {
        layout.position(item.position).labelCentre += by;
        layout.position(item.position).nameCentre += by;
    }
}

QPoint topLeftOf(LayoutItemKind kind, QPoint place, QSize size) {
    // The meaning panel is kept by its top left already, so its place needs no conversion.
    if (kind == LayoutItemKind::MeaningPanel)
        return place;
    return roundsLikeACard(kind) ? cardTopLeft(place, size) : nameTopLeft(place, size);
}

QPoint placeAt(LayoutItemKind kind, QPoint topLeft, QSize size) {
    if (kind == LayoutItemKind::MeaningPanel)
        return topLeft;
    return roundsLikeACard(kind) ? cardCentre(topLeft, size) : nameCentre(topLeft, size);
}

QString arrangedName(const ArrangedLayout& layout, int position) {
    // namesAsReset is set by a reset and selects the reset caption.
    return layout.namesAsReset ? resetNameText(position) : arrangedNameText(position);
}

} // namespace vellorin
