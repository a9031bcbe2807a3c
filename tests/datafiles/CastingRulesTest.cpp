/*
 * Checks that drawnLines keeps only enabled lines whose two ends both fall in positions 1 to 78,
 * dropping ends at 0 or 79, and that drawnLineWidth follows lineWidth but never goes below 1.
 */
#include "datafiles/CastingRules.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(CastingRules, OnlyEnabledLinesBetweenPositionsAreDrawnAtLeastAPixelWide) {
    Casting casting;
    casting.lines[0] = {1, 3, true};
    casting.lines[1] = {2, 4, false};
    casting.lines[2] = {0, 2, true};
    casting.lines[3] = {79, 2, true};
    casting.lines[4] = {78, 78, true};
    EXPECT_EQ(drawnLines(casting), (std::vector<CastingLine>{{1, 3, true}, {78, 78, true}}));
    EXPECT_EQ(drawnLineWidth(casting), 1);
    casting.lineWidth = 4;
    EXPECT_EQ(drawnLineWidth(casting), 4);
}

} // namespace
} // namespace vellorin
