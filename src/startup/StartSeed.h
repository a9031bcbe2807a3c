#pragma once

namespace vellorin {

// Seeds the program's generator from the time of day: one draw r from the generator as it
// stands, a new seed t + r * t, and one draw thrown away.
void seedRandomAtStart(float secondsSinceMidnight);

} // namespace vellorin
