#pragma once

#include "datafiles/Casting.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vellorin {

// A card as it lies in the deck or at a place: its number and whether it is reversed.
struct DeckCard {
    int card = 0;
    bool reversed = false;
    bool operator==(const DeckCard&) const = default;
};

// The deck's places in order, place 1 first.
using DeckCards = std::vector<DeckCard>;

// What lies at a position of the casting during a reading.
struct PositionCard {
    DeckCard card;
    bool open = false;
    int drawnDeckPlace = 0; // the deck place it was drawn from, 0 before a draw
};

// A special card beside the casting: the card, how it lies and how it is read.
struct SpecialCardReading {
    DeckCard card;
    OrientationRule rule = OrientationRule::AsDrawn;
    Placement placement = Placement::Vertical;
};

// The three special cards, as their slots number them.
enum class SpecialCard { MeaningCard, Significator, KeyCard };

// One reading of a casting: what the deck and the table hold from one start of its sequence
// (or one laying out of a casting just chosen) to its end. The casting itself never changes.
struct Reading {
    DeckCards deck;
    std::array<PositionCard, castingPositionCount> positions{};
    std::optional<SpecialCardReading> meaningCard;
    std::optional<SpecialCardReading> significator;
    std::optional<SpecialCardReading> keyCard;
    bool meaningCardArmed = false; // the end of the next opening takes the meaning card
    bool meaningCardOutOfTheDeck = false;
    bool significatorChosen = false;
    bool keyCardCounted = false; // the result counts the key card
    bool namesShownOnOpening = false;
    bool moveAllowed = false; // the next opening lets the user move the open cards
    // An opening's cards lie open, readable by pointing at them, until the table is cleared.
    bool cardsLieOpen = false;
    // The special cards shown on the table since it was last cleared, by SpecialCard.
    std::array<bool, 3> specialCardsShown{};
    int cutsThisRound = 0; // cut operations since the sequence began or went back

    PositionCard& position(int n) { return positions[n - 1]; }
    const PositionCard& position(int n) const { return positions[n - 1]; }
    const std::optional<SpecialCardReading>& special(SpecialCard card) const;
};

// A reading as the casting begins: the deck is the casting's card set in its order, all
// upright; position n holds card n; no special card is taken. A casting that shows its key
// card counts it in the result from the start.
Reading freshReading(const Casting& casting);

// The deck back to the casting's card set in its order, upright, without the special cards
// the reading holds out of it (an armed meaning card, a chosen significator); the positions
// back to cards 1..78.
void resetDeck(Reading& reading, const Casting& casting);

// What a table slot shows and how it is read: positions 1..78 from the casting and the
// reading, the special cards (79..81) from the reading alone. Nothing for an empty slot.
struct SlotCard {
    DeckCard card;
    OrientationRule rule = OrientationRule::AsDrawn;
    Placement placement = Placement::Vertical;
    QString label;
};
std::optional<SlotCard> slotCard(const Casting& casting, const Reading& reading, int slot);

QString specialCardLabel(SpecialCard card);
int slotOf(SpecialCard card);

} // namespace vellorin
