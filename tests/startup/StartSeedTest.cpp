/*
 * Checks seedRandomAtStart in two ways. Runs started at the same time of day draw the same
 * numbers, and runs started at different times draw differently. With a scripted source, the seed
 * is the time plus the first draw times the time, and exactly one more draw is taken.
 */
#include "startup/StartSeed.h"

#include "platform/RandomSource.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <vector>

namespace vellorin {
namespace {

// The first draws of a run of the program started at the given time of day.
std::vector<double> drawsOfARunStartedAt(float secondsSinceMidnight) {
    // Each run gets a fresh generator, so only the seed can make two runs differ.
    MersenneRandomSource freshGenerator;
    RandomSource::install(&freshGenerator);
    seedRandomAtStart(secondsSinceMidnight);
    std::vector<double> draws;
    for (int i = 0; i < 6; ++i)
        draws.push_back(RandomSource::current().draw());
    RandomSource::install(nullptr);
    return draws;
}

TEST(StartSeed, RunsStartedAtDifferentTimesDrawDifferently) {
    EXPECT_EQ(drawsOfARunStartedAt(36000.25f), drawsOfARunStartedAt(36000.25f));
    // The two times differ by 1/16 second, which a float holds exactly.
    EXPECT_NE(drawsOfARunStartedAt(36000.25f), drawsOfARunStartedAt(36000.3125f));
    EXPECT_NE(drawsOfARunStartedAt(36000.25f), drawsOfARunStartedAt(72000.5f));
}

TEST(StartSeed, SeedsWithTheTimePlusADrawTimesTheTimeThenDiscardsOneDraw) {
    testing::ScriptedRandom random({0.5, 0.25, 0.75});
    RandomSource::install(&random);
    seedRandomAtStart(1000.5f);
    RandomSource::install(nullptr);

    // Time 1000.5 and first draw 0.5 give the seed 1000.5 + 500.25 = 1500.75; the two draws are
    // the one used in the seed and the one discarded.
    EXPECT_EQ(random.seeds, std::vector<double>{1000.5 + 0.5 * 1000.5});
    EXPECT_EQ(random.draws, 2);
}

} // namespace
} // namespace vellorin
