/*
 * Reseeds the current random source from the time of day mixed with one draw from its present
 * state.
 */
#include "startup/StartSeed.h"

#include "platform/RandomSource.h"

namespace vellorin {

void seedRandomAtStart(float secondsSinceMidnight) {
    RandomSource& random = RandomSource::current();
    const double t = secondsSinceMidnight;
    const double r = random.draw();
    // For example, t = 3600 and r = 0.5 give a seed of 5400.
    random.seed(t + r * t);
    // This first draw after seeding is thrown away.
    random.draw();
}

} // namespace vellorin
