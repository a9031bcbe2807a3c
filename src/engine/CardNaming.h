#pragma once

namespace vellorin {

class CastingRun;
struct Pile;

// Every card and pile on the table tells a screen reader what it is as the reading goes:
// where it lies, what it shows and, once open, what it means.

// The card of position 1..78 lies face down on its place.
void nameFaceDownCard(CastingRun& run, int position);

// The card of position 1..78 or of special slot 79..81 shows its face: its place, name and
// orientation, and as its description the meaning it is read in.
void nameOpenCard(CastingRun& run, int slot);

// The deck stacked face down on card 1.
void nameStackedDeck(CastingRun& run);

// Cards 1..count lie as the deck's places, none picked; a card picked or put back.
void nameDeckCards(CastingRun& run, int count);
void nameDeckCard(CastingRun& run, int place, bool picked);

// Cards 1..count lie face down as the card set in number order, each named by its card
// (the significator's choice names the rune pointed at).
void nameCardSet(CastingRun& run, int count);

// The pile of a slot, by the deck places it holds.
void namePile(CastingRun& run, int slot, const Pile& pile);

} // namespace vellorin
