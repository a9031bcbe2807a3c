#pragma once

#include <QChar>

namespace vellorin {

struct ProgramState;

// The deck side of the three special cards; the table shows their pictures.

// Makes the card at the casting's meaning-card position the meaning card (slot 79) and
// takes it out of the deck, after putting a meaning card taken earlier back in front.
void takeMeaningCard(ProgramState& state);

// Takes `card` out of the deck as the significator (slot 80) when it lies there exactly
// once; the slot is filled either way.
void takeSignificator(ProgramState& state, int card);

// Puts the significator back in front of the deck.
void returnSignificator(ProgramState& state);

// Fills slot 81 with the key card: the card that remains last in the deck once the drawn
// cards are taken out. Returns its deck place, 0 when none remains.
int chooseKeyCard(ProgramState& state);

// The key card is always shown vertical: upright "P" or reversed "N" by its rule.
QChar keyCardLetter(int rule, int reversed);

// Operation 22: back to the casting's own card set in place order, keeping an armed
// meaning card out of it.
void RESET_DECK_ORDER(ProgramState& state);

} // namespace vellorin
