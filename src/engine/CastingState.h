#pragma once

#include "datafiles/CastingDefinition.h"
#include "engine/DeckState.h"

#include <optional>

namespace vellorin {

// The special cards that stay with a casting until it is started again.
struct SpecialCardState {
    bool meaningCardShown = false; // armed: the open at the end of a round fills it
    bool significatorShown = false;
    bool keyCardShown = false;    // the result counts the key card
    int meaningCardDeckPlace = 0; // where the meaning card left the card set, 0 for none
};

// The casting on the table and what the engine keeps of it between runs.
struct CastingState {
    int currentCasting = 0;    // slot of the casting on the table, 0 for none
    bool startPending = false; // loaded and not yet started: the start button reads "スタート"
    CastingDefinition casting;
    DeckState deck;
    TableSlots positions;
    SpecialCardState specials;
    bool namesEnabled = false; // card names appear as the cards are opened
    bool moveAllowed = false;  // the next opening lets the user move the open cards
};

// The deck kinds a casting names; any other number is a kind the program does not know.
enum class DeckKind { Tarot = 0, Rune = 1 };

std::optional<DeckKind> deckKindOf(const CastingDefinition& casting);

// The backs that stand for the casting's deck while it is handled: rune backs for a rune
// casting, tarot backs for everything else.
DeckKind backKindOf(const CastingDefinition& casting);

// The cards of the casting's card set and its positions, as many as the table holds.
int deckCountOf(const CastingDefinition& casting);
int positionCountOf(const CastingDefinition& casting);

} // namespace vellorin
