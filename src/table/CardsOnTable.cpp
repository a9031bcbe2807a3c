/*
 * Looks cards up among the table's surfaces by position, by special kind or by widget. The
 * position arrays use indexes 1..castingPositionCount and leave 0 unused; the special cards have
 * their own slot numbers.
 */
#include "table/CardsOnTable.h"

#include "datafiles/Casting.h"
#include "table/CardSurface.h"
#include "widgets/TableLabel.h"

#include <algorithm>

namespace vellorin {

CardSurface* CardsOnTable::at(int card) const {
    // isCastingPosition guards the array index, so any other number returns null.
    return isCastingPosition(card) ? positions[card] : nullptr;
}

CardSurface* CardsOnTable::special(SpecialCard card) const {
    switch (card) {
    case SpecialCard::MeaningCard:
        return meaningCard;
    case SpecialCard::Significator:
        return significatorCard;
    case SpecialCard::KeyCard:
        return keyCard;
    }
    // Reached only for a value outside the three named cards.
    return nullptr;
}

std::array<CardSurface*, 82> CardsOnTable::bySlot() const {
    // Slot 0 stays null. Positions are copied to the same indexes, and then the special cards fill
    // their slots.
    std::array<CardSurface*, 82> cards{};
    std::copy(positions.begin() + 1, positions.end(), cards.begin() + 1);
    cards[meaningCardSlot] = meaningCard;
    cards[significatorSlot] = significatorCard;
    cards[keyCardSlot] = keyCard;
    return cards;
}

int CardsOnTable::slotOf(const QWidget* widget) const {
    // Positions are searched first. A result of 0 means the widget is no card, since slot 0 is
    // never used.
    for (int i = 1; i <= castingPositionCount; ++i)
        if (positions[i] == widget)
            return i;
    if (widget == meaningCard)
        return meaningCardSlot;
    if (widget == significatorCard)
        return significatorSlot;
    if (widget == keyCard)
        return keyCardSlot;
    return 0;
}

bool CardsOnTable::isLabelOrName(const QWidget* widget) const {
    // True for any position's label or card name; the special cards have neither.
    for (int i = 1; i <= castingPositionCount; ++i)
        if (widget == labels[i] || widget == names[i])
            return true;
    return false;
}

} // namespace vellorin
