/*
 * Hands out its values front first, then repeats the last one, and counts every draw.
 */
#include "support/ScriptedRandom.h"

namespace vellorin::testing {

double ScriptedRandom::draw() {
    ++draws;
    if (values.size() > 1) {
        const double value = values.front();
        values.pop_front();
        return value;
    }
    return values.empty() ? 0.0 : values.front();
}

} // namespace vellorin::testing
