#pragma once

#include "platform/Replaceable.h"

#include <random>

namespace vellorin {

// The program's one uniform generator of numbers in [0, 1), used as floor(k * U + m).
class RandomSource : public Replaceable<RandomSource> {
public:
    virtual ~RandomSource() = default;

    virtual double draw() = 0;
    virtual void seed(double value) = 0;
    virtual void seedFromClock() = 0;

    // The generator in use; tests install their own, nullptr restores the real one.
    static RandomSource& current();
};

// A 64-bit Mersenne Twister. A real seed is taken by its bits, so seeds that differ
// only in their last fraction digits still start different sequences.
class MersenneRandomSource final : public RandomSource {
public:
    double draw() override;
    void seed(double value) override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine;
};

} // namespace vellorin
