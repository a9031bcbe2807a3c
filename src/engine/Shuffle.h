#pragma once

#include "engine/Reading.h"

#include <QPoint>

#include <cstdint>
#include <vector>

namespace vellorin {

class RandomSource;

// The shuffle's arithmetic: every value is drawn from the generator as floor(k * U + m),
// in the order given, so that the same generator state gives the same deck.

// One card's place in the deck written as two-digit groups: the first character (1-based,
// odd) of a group among characters p..q. Draws 2..20 values it throws away, ten candidates
// and the choice among them; group 1 is half as likely as each other group.
int pickGroupStart(int p, int q, RandomSource& random);

// Thirteen passes over the cards: each card in turn, picked at random from what is left,
// goes to the end or to the front of the new order by the parity of a draw.
std::vector<int> shuffledOrder(const std::vector<int>& cards, RandomSource& random);

// Whether each of `count` places lies reversed: the parity of one of a hundred draws.
std::vector<bool> dealtOrientations(int count, RandomSource& random);

// The deck in a new order, every place with a fresh orientation.
void shuffleDeck(DeckCards& deck, RandomSource& random);

// The draws a waiting user would have used up, one for each millisecond waited.
void throwAwayDraws(RandomSource& random, std::int64_t count);

// A card of the whirl: it circles the table centre, its radius growing to 300 pixels and
// shrinking to 0 again.
struct WhirlCard {
    int radiusStep = 0;
    int angleStep = 0;
    int angle = 0; // degrees, growing
    bool inward = false;
    int radius = 0;
};

// One step of a whirling card: three draws (its turn, its radius step and its angle step)
// and its new top-left corner around `centre`, given half the card's size.
struct WhirlStep {
    bool horizontal = false;
    QPoint topLeft;
};
WhirlStep stepWhirl(WhirlCard& card, RandomSource& random, QPoint centre, QPoint halfCard);

} // namespace vellorin
