/*
 * Tests the history record. historyRecordOf writes a casting and its reading as bracketed text
 * fields. parseRecordText and loadResult read those fields back into a ResultEntry. HistoryRing,
 * addToHistory and historySlot keep recent results in a ring where back 0 is the newest. The
 * casting, reading and date come from the shared fixtures threeRuneReading and readingDate.
 */
#include "results/HistoryRecord.h"

#include "ResultFixtures.h"
#include "datafiles/HistoryRing.h"
#include "datafiles/RecordText.h"
#include "results/ResultEntry.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::readingDate;
using testing::threeRuneReading;

TEST(HistoryRecord, FreezesTheReadingInto6nPlus23Fields) {
    const auto [casting, reading] = threeRuneReading();
    const QString record = historyRecordOf(casting, reading, "スリールーン", readingDate);
    const QStringList fields = parseRecordText(record).all();
    // Each position takes 6 fields and the rest take 23, so three positions give 6 × 3 + 23 = 41
    // fields.
    ASSERT_EQ(fields.size(), 6 * 3 + 23);
    const QStringList expected{readingDate, "スリールーン",
                               "24",        "3",
                               "1", // 22 runes + 2 specials
                               "過去",      "0",
                               "5",         "0",
                               "0",         "0", // upright, as drawn
                               "現在",      "0",
                               "12",        "0",
                               "1",         "1", // reversed, lying across
                               "未来",      "0",
                               "25",        "2",
                               "0",         "0", // always reversed
                               "3",         "0",
                               "0",         "0", // the meaning card
                               "0",         "1",
                               "1",         "2", // not common, rune, counts
                               "7",         "0",
                               "0",         "0",
                               "1", // the significator
                               "9",         "0",
                               "0",         "0",
                               "1"}; // the key card
    EXPECT_EQ(fields, expected);
    // The fields are bracketed, and the only CRLF falls after the meaning card's four fields.
    EXPECT_TRUE(record.contains("[3][0][0][0]\r\n[0][1]"))
        << "one line break after the meaning card";
}

TEST(HistoryRecord, ReadsBackIntoTheShownResult) {
    auto [casting, reading] = threeRuneReading();
    // A disabled position keeps its fields in the record but drops out of the counts, as
    // recordedCounts shows below.
    casting.position(1).disabled = true;
    casting.meaningDisplay = {MeaningArea::UpperBar, true};
    const std::optional<ResultEntry> entry =
        loadResult(historyRecordOf(casting, reading, "スリールーン", readingDate));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->dateText, readingDate);
    EXPECT_EQ(entry->castingName, "スリールーン");
    EXPECT_EQ(entry->cardsUsed, 24);
    EXPECT_EQ(entry->positionCount, 3);
    EXPECT_TRUE(entry->disabled[1]) << "a disabled position keeps its fields";
    EXPECT_EQ(entry->labels[2], "現在");
    // cards is indexed by position number from 1, so cards[2] is the second position, the one
    // labelled at labels[2].
    EXPECT_EQ(entry->cards[2].card, 12);
    EXPECT_TRUE(entry->cards[2].reversed);
    EXPECT_EQ(entry->cards[2].horizontal, 1);
    // cards[3] is the third position, whose rule 2 always reads reversed.
    EXPECT_EQ(entry->cards[3].orientationRule, 2);
    EXPECT_TRUE(entry->showCommonMeaning);
    EXPECT_EQ(entry->deckKind, 1);
    EXPECT_EQ(entry->cards[meaningCardSlot].card, 3);
    EXPECT_EQ(entry->cards[keyCardSlot].card, 9);
    EXPECT_TRUE(entry->hasMeaningCard && entry->hasSignificator && entry->hasKeyCard);
    EXPECT_EQ(entry->recordedCounts.upright, 0) << "the disabled upright card is not counted";
    EXPECT_EQ(entry->recordedCounts.reversed, 2);

    // An empty string gives no entry, but a record that is too short still loads, with the missing
    // numbers read as zero.
    EXPECT_FALSE(loadResult(QString())) << "an empty slot holds no result";
    const std::optional<ResultEntry> broken = loadResult("[日付][名前]");
    ASSERT_TRUE(broken) << "missing fields read as zeros";
    EXPECT_EQ(broken->positionCount, 0);
}

// A draw that left no card for a key card records none, even where the casting shows one.
TEST(HistoryRecord, NoKeyCardLeftIsNoKeyCardRecorded) {
    auto [casting, reading] = threeRuneReading();
    // Removing the reading's key card must clear hasKeyCard and leave the key card slot at card 0.
    reading.keyCard.reset();
    const std::optional<ResultEntry> entry =
        loadResult(historyRecordOf(casting, reading, "スリールーン", readingDate));
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->hasKeyCard);
    EXPECT_EQ(entry->cards[keyCardSlot].card, 0);
}

TEST(HistoryRecord, TheTwelfthResultTakesTheOldestSlot) {
    HistoryRing ring;
    // Eleven results reach backs 0 through 10, newest first, so back 10 holds r1.
    for (int draw = 1; draw <= 11; ++draw)
        addToHistory(ring, QStringLiteral("r%1").arg(draw));
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 0)], "r11");
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 10)], "r1");
    // The twelfth result takes r1's slot, so back 10 now holds r2.
    addToHistory(ring, "r12");
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 0)], "r12");
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 10)], "r2");

    HistoryRing cleared;
    addToHistory(cleared, "after clearing");
    // In a fresh ring the first result goes to slot 1, and the slot one step back from it is still
    // empty.
    EXPECT_EQ(cleared.historyNewest, 1) << "the first result after clearing lies in slot 1";
    EXPECT_EQ(cleared.historyRecords[historySlot(cleared, 1)], "");
}

} // namespace
} // namespace vellorin
