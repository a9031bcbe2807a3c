#pragma once

#include "platform/RandomSource.h"

#include <deque>
#include <vector>

namespace vellorin::testing {

// Gives the values it was told, then the last one again and again (0 when told none);
// counts its draws and keeps its seeds, which change nothing, as a clock seed does not.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> values) : values(std::move(values)) {}

    double draw() override;
    void seed(double value) override { seeds.push_back(value); }
    void seedFromClock() override {}

    std::deque<double> values;
    int draws = 0;
    std::vector<double> seeds;
};

} // namespace vellorin::testing
