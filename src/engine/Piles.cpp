/*
 * Restacks, swaps and labels the piles. Restacking takes each filled slot's range from the deck,
 * upper slot first, and joins the parts.
 */
#include "engine/Piles.h"

#include <utility>

namespace vellorin {

DeckCards restackedDeck(const DeckCards& cards, const PileSlots& piles) {
    std::vector<DeckCards> parts;
    for (const std::optional<Pile>& pile : piles) {
        if (!pile)
            continue;
        const DeckCards part = pileOf(cards, pile->first, pile->last);
        // A turned pile goes in through turnedEndForEnd, and an empty slot adds no part.
        parts.push_back(pile->turned ? turnedEndForEnd(part) : part);
    }
    return stacked(parts);
}

void swapPiles(PileSlots& piles, int a, int b) {
    std::swap(piles.at(a), piles.at(b));
}

QString rangeCaption(const Pile& pile) {
    return QStringLiteral("%1 ～ %2").arg(pile.first).arg(pile.last);
}

QString endMarksCaption(bool turned) {
    return turned ? QStringLiteral("　地　　　天　") : QStringLiteral("　天　　　地　");
}

} // namespace vellorin
