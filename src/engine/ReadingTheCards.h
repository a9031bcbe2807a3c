#pragma once

#include "engine/Input.h"

#include <vector>

namespace vellorin {

class CastingRun;

// While an opening's cards lie open, until the table is cleared: pointing at an open card
// or a special card shows its meaning and brings the card to the front, a double click
// shows the meaning of the other orientation.
void readPointedCard(CastingRun& run, const Input& input);

// The cards an opening offers: every position that counts, closed ones to be opened and open
// ones to be read, then the special cards on the table, to be read.
std::vector<int> cardsOfTheOpening(CastingRun& run);
// Once the opening is over and its cards lie open: the open positions and the special cards
// on the table, to be read.
std::vector<int> openCardsToRead(CastingRun& run);

} // namespace vellorin
