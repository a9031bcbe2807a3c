/*
 * Tests MersenneRandomSource. A seed given as a real number must fix the sequence of draws, and
 * draws seeded from the clock must stay within [0, 1) and come near both ends.
 */
#include "platform/RandomSource.h"

#include <gtest/gtest.h>
#include <vector>

namespace vellorin {
namespace {

std::vector<double> drawsAfterSeed(double seed, int count = 8) {
    // Each call uses a fresh source, so equal seeds are compared from the same starting state.
    MersenneRandomSource random;
    random.seed(seed);
    std::vector<double> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.draw());
    return draws;
}

TEST(RandomSource, ARealSeedFixesTheSequence) {
    EXPECT_EQ(drawsAfterSeed(43210.5625), drawsAfterSeed(43210.5625));
    // Seeds of neighbouring times of day differ only in the last bits of the real.
    EXPECT_NE(drawsAfterSeed(43210.5625), drawsAfterSeed(43210.578125));
}

TEST(RandomSource, DrawsStayInTheUnitInterval) {
    MersenneRandomSource random;
    random.seedFromClock();
    double smallest = 1;
    double largest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double u = random.draw();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        smallest = std::min(smallest, u);
        largest = std::max(largest, u);
    }
    // If draws are uniform, 100000 draws all above 0.001 has a chance of about 0.999^100000 ≈
    // e^-100, so a failure here points at the range of the draws.
    EXPECT_LT(smallest, 0.001);
    EXPECT_GT(largest, 0.999);
}

} // namespace
} // namespace vellorin
