#include "results/ResultOfReading.h"

#include "ResultFixtures.h"
#include "datafiles/HistoryRecord.h"
#include "datafiles/RecordText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::readingDate;
using testing::threeRuneReading;

// The record of a reading is the text the history files have always held: 6n + 23 fields,
// one line break after the meaning card.
TEST(ResultOfReading, IsRecordedAsTheHistoryFilesHoldIt) {
    const auto [casting, reading] = threeRuneReading();
    const QString record =
        historyRecordText(resultOfReading(casting, reading, "スリールーン", readingDate));
    EXPECT_EQ(record, "[13,Dec,2026 / Sunday 09:05 AM][スリールーン][24][3][1]" // 22 + 2 specials
                      "[過去][0][5][0][0][0]"                                   // upright, as drawn
                      "[現在][0][12][0][1][1]" // reversed, lying across
                      "[未来][0][25][2][0][0]" // always reversed
                      "[3][0][0][0]\r\n"       // the meaning card
                      "[0][1][1][2]"           // not common, rune, the counts
                      "[7][0][0][0][1]"        // the significator
                      "[9][0][0][0][1]");      // the key card
    EXPECT_EQ(parseRecordText(record).size(), 6 * 3 + 23);
}

TEST(ResultOfReading, HoldsTheReadingAsTheHistoryGivesItBack) {
    auto [casting, reading] = threeRuneReading();
    casting.position(1).disabled = true;
    casting.meaningDisplay = {MeaningArea::UpperBar, true};
    const ResultEntry entry = resultOfReading(casting, reading, "スリールーン", readingDate);
    EXPECT_EQ(entry.dateText, readingDate);
    EXPECT_EQ(entry.castingName, "スリールーン");
    EXPECT_EQ(entry.cardsUsed, 24);
    EXPECT_EQ(entry.positionCount, 3);
    EXPECT_TRUE(entry.disabled[1]) << "a disabled position keeps its fields";
    EXPECT_EQ(entry.labels[2], "現在");
    EXPECT_EQ(entry.cards[2], (ResultCard{12, true, 0, 1}));
    EXPECT_EQ(entry.cards[3].orientationRule, 2);
    EXPECT_TRUE(entry.showCommonMeaning);
    EXPECT_EQ(entry.deckKind, 1);
    EXPECT_EQ(entry.cards[meaningCardSlot].card, 3);
    EXPECT_EQ(entry.cards[significatorSlot].card, 7);
    EXPECT_EQ(entry.cards[keyCardSlot].card, 9);
    EXPECT_TRUE(entry.hasMeaningCard && entry.hasSignificator && entry.hasKeyCard);
    EXPECT_EQ(entry.recordedCounts, (OrientationCounts{0, 2}))
        << "the disabled upright card is not counted";
    EXPECT_EQ(readHistoryRecord(historyRecordText(entry)), entry)
        << "the result shown at the draw is the one the history shows later";
}

// A draw that left no card for a key card records none, even where the casting shows one.
TEST(ResultOfReading, NoKeyCardLeftIsNoKeyCardRecorded) {
    auto [casting, reading] = threeRuneReading();
    reading.keyCard.reset();
    const ResultEntry entry = resultOfReading(casting, reading, "スリールーン", readingDate);
    EXPECT_FALSE(entry.hasKeyCard);
    EXPECT_EQ(entry.cards[keyCardSlot].card, 0);
}

} // namespace
} // namespace vellorin
