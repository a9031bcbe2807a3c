#pragma once

#include "engine/Reading.h"

#include <vector>

namespace vellorin {

// Every rearrangement below moves a card together with its orientation.

// Cutting at place c (2..n): the part from c on first, c..n then 1..c-1.
DeckCards cutAndSwap(const DeckCards& cards, int cutPlace);
// Cutting at place c with both parts reversed: c-1..1 then n..c.
DeckCards cutAndReverse(const DeckCards& cards, int cutPlace);
// The whole order reversed: n..1.
DeckCards reversedOrder(const DeckCards& cards);

// Places first..last (1-based, inclusive) as a pile of their own.
DeckCards pileOf(const DeckCards& cards, int first, int last);
// A pile turned end for end: its order is kept and every card changes its orientation.
DeckCards turnedEndForEnd(const DeckCards& pile);
// Piles stacked again, the first on top (at place 1).
DeckCards stacked(const std::vector<DeckCards>& piles);

// The deck places the interval walk takes, in the order it takes them: every step-th
// place from place `step`, wrapping round the deck; a place already taken passes to its
// right-hand neighbour. All n places are taken once.
std::vector<int> intervalWalk(int count, int step);

} // namespace vellorin
