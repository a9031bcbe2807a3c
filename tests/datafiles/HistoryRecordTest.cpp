/*
 * Checks how a result entry becomes a bracketed history record and back, how numbers out of range
 * in a record are clamped, and how the eleven-slot history ring takes new results.
 * readHistoryRecord parses one record into a ResultEntry and historyRecordText writes it out
 * again; the tests expect the pair to round-trip both a stored LOG file and built entries of 0, 1
 * and castingPositionCount positions. addToHistory and historySlot work together on a HistoryRing,
 * offset 0 being the newest result and offset 10 the oldest.
 */
#include "datafiles/HistoryRecord.h"

#include "datafiles/Casting.h"
#include "datafiles/HistoryFile.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace vellorin {
namespace {

// A LOG file as the program has always written it: a two-position rune result whose first
// position is disabled, its label holding balanced brackets and a line break, the second
// lying across at a position that always reads upright; the significator chosen, no meaning
// card, no key card.
const QString storedLog =
    QStringLiteral("[1.3][[05,Mar,2025 / Wednesday 07:41 PM][二枚引き][25][2][0]"
                   "[[左]の札\r\n二行目][1][14][0][1][0]"
                   "[右][0][3][1][0][1]"
                   "[0][0][0][0]\r\n"
                   "[0][1][1][0]"
                   "[22][0][1][0][1]"
                   "[8][0][0][0][0]]\r\n");

TEST(HistoryRecord, AStoredLogFileReadsAsBeforeAndIsWrittenBackByteForByte) {
    testing::ScratchProgramFolder folder;
    folder.writeShiftJis("DATA/LOG4.DAT", storedLog);
    HistoryRing ring;
    // Reads DATA/LOG4.DAT into slot 4 of the ring.
    ASSERT_TRUE(loadHistoryFile(4, ring));
    const std::optional<ResultEntry> entry = readHistoryRecord(ring.historyRecords[4]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->dateText, "05,Mar,2025 / Wednesday 07:41 PM");
    EXPECT_EQ(entry->castingName, "二枚引き");
    EXPECT_EQ(entry->cardsUsed, 25);
    EXPECT_EQ(entry->positionCount, 2);
    EXPECT_FALSE(entry->hasMeaningCard);
    EXPECT_EQ(entry->labels[1], "[左]の札\r\n二行目");
    EXPECT_TRUE(entry->disabled[1]);
    EXPECT_EQ(entry->cards[1], (ResultCard{14, true, 0, 0}));
    EXPECT_EQ(entry->cards[2], (ResultCard{3, false, 1, 1}));
    EXPECT_FALSE(entry->showCommonMeaning);
    EXPECT_EQ(entry->deckKind, 1);
    EXPECT_EQ(entry->recordedCounts, (OrientationCounts{1, 0}));
    EXPECT_EQ(entry->cards[significatorSlot], (ResultCard{22, true, 0, 0}));
    EXPECT_TRUE(entry->hasSignificator);
    EXPECT_EQ(entry->cards[keyCardSlot].card, 8);
    EXPECT_FALSE(entry->hasKeyCard);
    // Writing the parsed entry back must give the very text that was loaded.
    EXPECT_EQ(historyRecordText(*entry), ring.historyRecords[4]);
}

// Results of every size go to their record and back unchanged.
TEST(HistoryRecord, AResultGoesToItsRecordAndBack) {
    // No positions, one, and the most a casting holds.
    for (int positions : {0, 1, castingPositionCount}) {
        ResultEntry entry;
        entry.dateText = "01,Jan,2026 / Thursday 12:00 AM";
        entry.castingName = "名[前]";
        entry.cardsUsed = 78;
        entry.positionCount = positions;
        entry.deckKind = 0;
        entry.hasKeyCard = true;
        entry.showCommonMeaning = true;
        for (int p = 1; p <= positions; ++p) {
            entry.labels[p] = QString("位置%1").arg(p);
            // The modulo patterns make neighbouring positions differ in their flags and numbers.
            entry.disabled[p] = p % 3 == 0;
            entry.cards[p] = {p, p % 2 == 1, p % 3, p % 2};
        }
        entry.cards[meaningCardSlot] = {40, true, 2, 1};
        entry.cards[keyCardSlot] = {78, false, 0, 0};
        // Counted from the entry itself, so the recorded counts match what is read back.
        entry.recordedCounts = countOrientations(entry);
        const QString record = historyRecordText(entry);
        // Six fields per position plus 23 fixed ones: 23 for no positions, 29 for one.
        EXPECT_EQ(parseRecordText(record).size(), 6 * positions + 23) << positions;
        EXPECT_EQ(readHistoryRecord(record), entry) << positions;
    }
}

TEST(HistoryRecord, AnEmptySlotIsNoResultAndMissingFieldsReadAsZeros) {
    // An empty slot holds no result at all.
    EXPECT_FALSE(readHistoryRecord(QString()));
    // A record of only two fields still reads, with every missing field zero.
    const std::optional<ResultEntry> broken = readHistoryRecord("[日付][名前]");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->castingName, "名前");
    EXPECT_EQ(broken->positionCount, 0);
    EXPECT_EQ(broken->cards[keyCardSlot], ResultCard{});
}

// A number too large for its field's type is brought to the field's limit as a smaller
// number beyond the limit is, never read as 0.
TEST(HistoryRecord, NumbersTooLargeForTheirTypeAreBroughtToTheirLimits) {
    const QString huge = "99999999999";
    const struct {
        int field;
        QString text;
        std::function<int(const ResultEntry&)> held;
        int expected;
    } cases[] = {
        {3, "100", &ResultEntry::positionCount, castingPositionCount},
        {3, huge, &ResultEntry::positionCount, castingPositionCount},
        {2, huge, &ResultEntry::cardsUsed, std::numeric_limits<std::int32_t>::max()},
        {7, "-" + huge, [](const ResultEntry& e) { return e.cards[1].card; },
         std::numeric_limits<std::int32_t>::min()},
        {4, huge, &ResultEntry::hasMeaningCard, 0}, // a flag is on at 1 only
    };
    for (const auto& c : cases) {
        QString record;
        // All fields are empty except the tested one and field 3, set to 1 so there is one
        // position, unless the case is about field 3 itself.
        for (int n = 0; n <= 6 + 23; ++n)
            record += bracketed(n == c.field ? c.text : n == 3 ? QString("1") : QString());
        const std::optional<ResultEntry> entry = readHistoryRecord(record);
        ASSERT_TRUE(entry);
        EXPECT_EQ(c.held(*entry), c.expected) << c.field << " " << c.text.toStdString();
    }
}

TEST(HistoryRing, TheTwelfthResultTakesTheOldestSlot) {
    HistoryRing ring;
    for (int draw = 1; draw <= 11; ++draw)
        addToHistory(ring, QStringLiteral("r%1").arg(draw));
    // After eleven results offset 0 is the newest and offset 10 the first.
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 0)], "r11");
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 10)], "r1");
    addToHistory(ring, "r12");
    // The twelfth result overwrites the slot that held r1, so r2 becomes the oldest.
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 0)], "r12");
    EXPECT_EQ(ring.historyRecords[historySlot(ring, 10)], "r2");

    HistoryRing cleared;
    addToHistory(cleared, "after clearing");
    // A new ring starts with historyNewest at 0 and addToHistory advances before writing, so the
    // first result lands in slot 1.
    EXPECT_EQ(cleared.historyNewest, 1) << "the first result after clearing lies in slot 1";
    // One step older than the only result there is still nothing.
    EXPECT_EQ(cleared.historyRecords[historySlot(cleared, 1)], "");
}

} // namespace
} // namespace vellorin
