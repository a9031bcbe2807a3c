#pragma once

namespace vellorin {

class TableView;
struct CastingState;

// The three special cards: the meaning card (slot 79), the significator (80) and the key
// card (81), on the deck's side and with their pictures on the table.

// Makes the card at the casting's meaning-card position the meaning card and takes it out
// of the card set, after putting a meaning card taken earlier back in front.
void takeMeaningCard(CastingState& state);

// Takes `card` out of the card set as the significator when it lies there exactly once;
// the slot is filled either way.
void takeSignificator(CastingState& state, int card);

// Puts the significator back in front of the card set.
void returnSignificator(CastingState& state);

// Fills slot 81 with the key card: the card that remains last in the deck once the drawn
// cards are taken out. Returns its deck place, 0 when none remains.
int chooseKeyCard(CastingState& state);

// Operation 22: back to the casting's own card set in place order, keeping an armed
// meaning card out of it.
void resetDeckOrder(CastingState& state);

// The same with the pictures: the meaning card takes the picture its position shows now
// (hidden until it is shown), the significator its upright face, the key card its face.
void setMeaningCard(CastingState& state, TableView& table);
void setSignificator(CastingState& state, TableView& table, int card);
void setKeyCard(CastingState& state, TableView& table);

// After another picture deck was chosen: the meaning card and the significator show their
// faces of the new deck; a face the deck lacks leaves the picture before.
void showSpecialFacesAgain(const CastingState& state, TableView& table);

} // namespace vellorin
