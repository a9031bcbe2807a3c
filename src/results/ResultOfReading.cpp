#include "results/ResultOfReading.h"

#include "engine/Reading.h"

#include <algorithm>

namespace vellorin {

namespace {

// The card of a table slot and how it lies; zeros for a slot without a card.
ResultCard cardOf(const Casting& casting, const Reading& reading, int slot) {
    const SlotCard card = slotCard(casting, reading, slot).value_or(SlotCard{});
    return {card.card.card, card.card.reversed, static_cast<int>(card.rule),
            static_cast<int>(card.placement)};
}

} // namespace

ResultEntry resultOfReading(const Casting& casting, const Reading& reading,
                            const QString& castingName, const QString& dateText) {
    ResultEntry entry;
    entry.dateText = dateText;
    entry.castingName = castingName;
    // The cards of the card set: those in the deck and those the reading holds out of it.
    entry.cardsUsed = static_cast<int>(reading.deck.size()) + (reading.meaningCardArmed ? 1 : 0) +
                      (reading.significatorChosen ? 1 : 0);
    entry.positionCount = std::clamp(casting.positionCount, 0, castingPositionCount);
    entry.hasMeaningCard = reading.meaningCardArmed;
    for (int position = 1; position <= entry.positionCount; ++position) {
        entry.labels[position] = casting.position(position).label;
        entry.disabled[position] = casting.position(position).disabled;
        entry.cards[position] = cardOf(casting, reading, position);
    }
    for (int slot : {meaningCardSlot, significatorSlot, keyCardSlot})
        entry.cards[slot] = cardOf(casting, reading, slot);
    entry.showCommonMeaning = casting.meaningDisplay.common;
    entry.deckKind = static_cast<int>(casting.deckKind);
    entry.recordedCounts = countOrientations(entry);
    entry.hasSignificator = reading.significatorChosen;
    // A key card counts only when a card was left for it.
    entry.hasKeyCard = reading.keyCardCounted && reading.keyCard;
    return entry;
}

} // namespace vellorin
