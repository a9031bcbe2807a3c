/*
 * Tests the timing entry boxes. timingValue turns typed text into a stored integer, or into
 * nothing when the text is refused, and timingRefusal gives the message for a refusal. timingText
 * turns a stored value back into text and timingLimitCaption gives the maximum caption. Shuffle
 * time is held in hundredths of a second: "12.5" is stored as 1250 and shown again as "12.5".
 */
#include "editors/TimingEntries.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(TimingEntries, TypedNumbersAreRoundedAndBroughtWithinTheirLimits) {
    // Values over a limit are clamped to it: 700 seconds becomes 60000 hundredths, 2000 frames
    // becomes 1000. A card delay rounds half to even, so 2.5 gives 2, .5 gives 0 and 99.6 gives
    // 100.
    const struct {
        Timing timing;
        const char* typed;
        std::int32_t held;
    } cases[] = {
        {Timing::ShuffleTime, "700", 60000},
        {Timing::ShuffleTime, "12.5", 1250},
        {Timing::ShuffleTime, "0.125", 12}, // hundredths round half to even, as the file reads
        {Timing::CardDelay, "99.6", 100},
        {Timing::CardDelay, "2.5", 2},
        {Timing::CardDelay, "100000001", 100000000},
        {Timing::ShuffleDelay, "99999999999999999999", 100000000},
        {Timing::MoveFrames, "2000", 1000},
        {Timing::MoveFrames, " 0 ", 0},
        {Timing::CardDelay, "７００", 700}, // digits typed full-width
        {Timing::CardDelay, ".5", 0},
    };
    for (const auto& c : cases) {
        const auto held = timingValue(c.timing, QString::fromUtf8(c.typed));
        // ASSERT stops at the first refused entry, so the value check never dereferences an empty
        // optional.
        ASSERT_TRUE(held.has_value()) << c.typed;
        EXPECT_EQ(*held, c.held) << c.typed;
    }
}

// A negative delay would be stored as the largest, minutes a card; a negative frame count
// or time limit as it is.
TEST(TimingEntries, NegativeAndNonNumericEntriesAreRefused) {
    // Every string here is refused for every one of the four timings, including a full-width
    // space, an exponent, an inner space and "inf".
    for (const char* typed : {"-5", "-3", "-0.4", "", "　", "abc", "12a", "1e3", "5 0", "inf"})
        for (Timing timing :
             {Timing::CardDelay, Timing::ShuffleDelay, Timing::MoveFrames, Timing::ShuffleTime})
            EXPECT_FALSE(timingValue(timing, QString::fromUtf8(typed)).has_value()) << typed;
}

TEST(TimingEntries, TheRefusalNamesTheBoxAndItsRange) {
    // The shuffle time range is given in seconds, 0 to 600, although it is held in hundredths.
    EXPECT_EQ(timingRefusal(Timing::CardDelay),
              "カード動作遅延 には 0 ～ 100000000 の数を入力して下さい。");
    EXPECT_EQ(timingRefusal(Timing::MoveFrames),
              "カード移動フレーム数 には 0 ～ 1000 の数を入力して下さい。");
    EXPECT_EQ(timingRefusal(Timing::ShuffleTime),
              "シャッフル終了時間（秒） には 0 ～ 600 の数を入力して下さい。");
    EXPECT_EQ(timingText(Timing::ShuffleTime, 1250), "12.5");

    EXPECT_EQ(timingLimitCaption(Timing::ShuffleDelay), "MAX 100000000");
    EXPECT_EQ(timingLimitCaption(Timing::MoveFrames), "MAX 1000");
    // Only the shuffle time caption adds its length in minutes.
    EXPECT_EQ(timingLimitCaption(Timing::ShuffleTime), "MAX 600（10分）");
}

} // namespace
} // namespace vellorin
