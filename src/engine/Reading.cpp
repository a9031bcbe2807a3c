/*
 * Builds a reading's deck and positions and maps table slots to what they show. freshReading
 * starts with resetDeck, which rebuilds the deck from the card set and takes out a held meaning
 * card or significator. slotCard reads positions from the casting and the reading, and special
 * slots from the reading alone.
 */
#include "engine/Reading.h"

#include <algorithm>

namespace vellorin {

namespace {

void putPositionsInPlaceOrder(Reading& reading) {
    // Position n gets card n, upright, closed and not drawn.
    for (int n = 1; n <= castingPositionCount; ++n)
        reading.position(n) = PositionCard{{n, false}, false, 0};
}

} // namespace

const std::optional<SpecialCardReading>& Reading::special(SpecialCard card) const {
    switch (card) {
    case SpecialCard::MeaningCard:
        return meaningCard;
    case SpecialCard::Significator:
        return significator;
    case SpecialCard::KeyCard:
        // KeyCard, and any value outside the three, returns keyCard.
        break;
    }
    return keyCard;
}

Reading freshReading(const Casting& casting) {
    Reading reading;
    resetDeck(reading, casting);
    // The key card counts only when the casting uses the ShowKeyCard operation.
    reading.keyCardCounted = casting.uses(Operation::ShowKeyCard);
    return reading;
}

void resetDeck(Reading& reading, const Casting& casting) {
    reading.deck.clear();
    for (int card : casting.cardSet)
        reading.deck.push_back({card, false});
    // The cards held out of the deck stay out of it until the casting starts again.
    const auto holdOut = [&](const std::optional<SpecialCardReading>& special) {
        if (!special)
            return;
        // Only the first deck card with that number is removed; a number missing from the deck
        // leaves the deck unchanged.
        const auto held = std::find_if(reading.deck.begin(), reading.deck.end(),
                                       [&](DeckCard c) { return c.card == special->card.card; });
        if (held != reading.deck.end())
            reading.deck.erase(held);
    };
    // A card is held out only when its flag is set and the reading holds it.
    if (reading.meaningCardArmed)
        holdOut(reading.meaningCard);
    if (reading.significatorChosen)
        holdOut(reading.significator);
    putPositionsInPlaceOrder(reading);
}

std::optional<SlotCard> slotCard(const Casting& casting, const Reading& reading, int slot) {
    if (slot >= 1 && slot <= castingPositionCount) {
        const CastingPosition& position = casting.position(slot);
        return SlotCard{reading.position(slot).card, position.rule, position.placement,
                        position.label};
    }
    // Slots past the positions but below meaningCardSlot, or above keyCardSlot, have no card.
    if (slot < meaningCardSlot || slot > keyCardSlot)
        return std::nullopt;
    // The offset from meaningCardSlot is the enum value: meaningCardSlot gives MeaningCard, the
    // next slot Significator, and the one after KeyCard.
    const auto card = static_cast<SpecialCard>(slot - meaningCardSlot);
    const std::optional<SpecialCardReading>& special = reading.special(card);
    if (!special)
        return std::nullopt;
    return SlotCard{special->card, special->rule, special->placement, specialCardLabel(card)};
}

QString specialCardLabel(SpecialCard card) {
    switch (card) {
    case SpecialCard::MeaningCard:
        return QStringLiteral("意味札");
    case SpecialCard::Significator:
        return QStringLiteral("象徴札");
    case SpecialCard::KeyCard:
        break;
    }
    return QStringLiteral("鍵札");
}

int slotOf(SpecialCard card) {
    // This is the reverse of slotCard's mapping.
    return meaningCardSlot + static_cast<int>(card);
}

} // namespace vellorin
