/*
 * Tests how the history ring is brought up to date from the journal's results, and how the journal
 * records that its history was brought in or later cleared. Each result comes from a one-rune
 * reading whose rune and minute are both n, so ResultEntry equality tells results apart. ringOf
 * fills a ring oldest first through addToHistory, and held reads it back newest first through
 * historySlot.
 */
#include "journal/JournalHistory.h"

#include "JournalFixtures.h"
#include "datafiles/HistoryRecord.h"

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

// Result n: a one-rune result of rune n, told apart by its date.
ResultEntry result(int n) {
    // Rune n at minute n: result(3) is rune 3 recorded at 00:03.
    return runeReading({{n, false}}, minutesInto2026(n)).result;
}

// The ring's results, newest first.
std::vector<ResultEntry> held(const HistoryRing& ring) {
    std::vector<ResultEntry> results;
    // Back 0 is the newest slot. A slot that does not read as a record is skipped, so an empty
    // ring yields an empty list.
    for (int back = 0; back < historySlotCount; ++back)
        if (auto entry = readHistoryRecord(ring.historyRecords[historySlot(ring, back)]))
            results.push_back(*entry);
    return results;
}

HistoryRing ringOf(std::initializer_list<int> oldestFirst) {
    HistoryRing ring;
    for (int n : oldestFirst)
        addToHistory(ring, historyRecordText(result(n)));
    return ring;
}

std::vector<ResultEntry> results(std::initializer_list<int> newestFirst) {
    std::vector<ResultEntry> entries;
    for (int n : newestFirst)
        entries.push_back(result(n));
    return entries;
}

// The journal's readings newer than the newest the ring holds become the ring's newest;
// what the ring held stays behind them.
TEST(HistoryFromTheJournal, TheRingGetsTheReadingsItLacks) {
    // Each case has a starting ring, the journal's results newest first, whether a change is
    // expected, and the ring expected afterwards. For example, ring 1, 2, 5 with journal 6, 2, 1
    // becomes 6, 5, 2, 1: only 6 is newer than the ring's newest.
    const struct {
        const char* what;
        HistoryRing ring;
        std::vector<ResultEntry> journal;
        bool changed;
        std::vector<ResultEntry> after;
    } cases[] = {
        {"killed after two readings", ringOf({1, 2}), results({4, 3, 2, 1}), true,
         results({4, 3, 2, 1})},
        {"up to date", ringOf({1, 2}), results({2, 1}), false, results({2, 1})},
        {"a ring with results the journal missed", ringOf({1, 2, 5}), results({6, 2, 1}), true,
         results({6, 5, 2, 1})},
        {"an empty journal", ringOf({1}), {}, false, results({1})},
        {"an empty ring", ringOf({}), results({3, 2, 1}), true, results({3, 2, 1})},
        {"nothing in common", ringOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         results({22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12}), true,
         results({22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12})},
    };
    for (const auto& c : cases) {
        // A copy, because the cases are const and bringHistoryUpToDate changes the ring.
        HistoryRing ring = c.ring;
        EXPECT_EQ(bringHistoryUpToDate(ring, c.journal), c.changed) << c.what;
        EXPECT_EQ(held(ring), c.after) << c.what;
    }
}

class JournalHistory : public JournalTest {
protected:
    Journal journal{journalPath()};
};

TEST_F(JournalHistory, TheHistoryIsBroughtInOnceAndClearingItStartsAfresh) {
    // A fresh journal has not had its history brought in.
    EXPECT_FALSE(historyBroughtIn(journal));
    bringInHistory(
        journal, {runeReading({{1, false}}, QDateTime()), runeReading({{2, false}}, QDateTime())});
    EXPECT_TRUE(historyBroughtIn(journal));
    // The readings were given oldest first, so reading 2 comes back first.
    EXPECT_EQ(newestHistoryResults(journal),
              (std::vector<ResultEntry>{runeReading({{2, false}}, QDateTime()).result,
                                        runeReading({{1, false}}, QDateTime()).result}));
    {
        // The flag is kept in the file: a second Journal on the same path sees it.
        Journal again(journalPath());
        EXPECT_TRUE(historyBroughtIn(again));
    }

    // After clearing, only readings recorded later are counted as history.
    markHistoryCleared(journal);
    EXPECT_TRUE(newestHistoryResults(journal).empty());
    journal.record(runeReading({{3, false}}, minutesInto2026(3)));
    EXPECT_EQ(newestHistoryResults(journal), results({3}));
    for (int n = 4; n <= 20; ++n)
        journal.record(runeReading({{n, false}}, minutesInto2026(n)));
    // Of the readings recorded for runes 3 to 20, only the newest eleven come back.
    EXPECT_EQ(newestHistoryResults(journal), results({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10}));
}

} // namespace
} // namespace vellorin
