#pragma once

#include "engine/Input.h"

namespace vellorin {

class CastingRun;

// While an opening's cards lie open, until the table is cleared: pointing at an open card
// or a special card shows its meaning and brings the card to the front, a double click
// shows the meaning of the other orientation.
void readPointedCard(CastingRun& run, const Input& input);

} // namespace vellorin
