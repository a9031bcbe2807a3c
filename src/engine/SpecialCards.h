#pragma once

namespace vellorin {

class CastingRun;
struct Casting;
struct Reading;

// The three special cards beside the casting: the meaning card, the significator and the
// key card, on the deck's side and with their pictures on the table.

// Makes the card at the casting's meaning-card position the meaning card and takes it out
// of the deck, after putting a meaning card taken earlier back in front.
void takeMeaningCard(Reading& reading, const Casting& casting);

// Takes `card` out of the deck as the significator when it lies there exactly once; the
// significator is `card` either way.
void takeSignificator(Reading& reading, int card);

// Chooses the key card: the card that remains last in the deck once the drawn cards are
// taken out. None when no card remains. Returns its deck place, 0 for none.
int chooseKeyCard(Reading& reading, const Casting& casting);

// The same with the pictures: the meaning card takes the picture its position shows now
// (hidden until it is shown), the significator its upright face, the key card its face.
void setMeaningCard(CastingRun& run);
void setSignificator(CastingRun& run, int card);
void setKeyCard(CastingRun& run);

// After another picture deck was chosen: the meaning card and the significator show their
// faces of the new deck; a face the deck lacks leaves the picture before.
void showSpecialFacesAgain(CastingRun& run);

} // namespace vellorin
