/*
 * Tests how ReadingResults keeps each recorded reading in a journal database alongside the history
 * ring. A journal entry holds the same result the history record reads back as, plus the clock
 * time, casting slot, deck and each card's name and shown meaning. When built, ReadingResults
 * brings the history's results into the journal only once, with meanings from the program's data.
 * After a kill, it returns the session's journal readings to the history, except when history is
 * not kept or was cleared. A journal that cannot be written is reported once, while the history
 * and the shown result go on.
 */
#include "ResultsOnATable.h"
#include "datafiles/HistoryRecord.h"
#include "journal/JournalSearch.h"
#include "results/ResultOfReading.h"
#include "support/FixedClock.h"

#include <QSqlQuery>

namespace vellorin {
namespace {

using testing::ResultsOnATable;

class ReadingsInTheJournal : public ResultsOnATable {
protected:
    // The results of the history, newest first.
    static std::vector<ResultEntry> historyOf(const ProgramData& data) {
        // Empty or unreadable slots are skipped, so the size counts only readable results.
        std::vector<ResultEntry> results;
        for (int back = 0; back < historySlotCount; ++back)
            if (auto entry =
                    readHistoryRecord(data.history.historyRecords[historySlot(data.history, back)]))
                results.push_back(*entry);
        return results;
    }

    // A program as it starts with the history files holding `history`.
    ProgramData startedWith(const HistoryRing& history, bool historyKept = true) const {
        ProgramData data;
        // The meanings are copied so that imported journal readings can take their meaning text
        // from them.
        data.meanings = program.meanings;
        // saveHistory is 1 when history is kept and 0 when it is not; the kill test relies on the
        // 0 case.
        data.settings.saveHistory = historyKept ? 1 : 0;
        data.history = history;
        return data;
    }

    static ResultEntry resultOn(const QString& date) {
        const auto [casting, reading] = testing::threeRuneReading();
        // The casting's own name is recorded as the casting name.
        return resultOfReading(casting, reading, casting.name, date);
    }
};

TEST_F(ReadingsInTheJournal, AReadingIsKeptWithItsCastingTimeAndMeaningsAsShown) {
    // FixedClock fixes now(), so recordedAt can be compared exactly.
    testing::FixedClock clock;
    const auto [casting, reading] = layOutReading();
    results.record(casting, reading, 2);

    // An empty filter finds every reading.
    const JournalPage page = findReadings(results.journal(), {});
    ASSERT_EQ(page.total, 1);
    const std::optional<JournalReading> kept = results.journal().reading(page.rows[0].id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->result,
              readHistoryRecord(program.history.historyRecords[historySlot(program.history, 0)]))
        << "the result the history keeps";
    EXPECT_EQ(kept->recordedAt, clock.now());
    EXPECT_EQ(kept->castingSlot, 2);
    EXPECT_EQ(kept->deck, casting.cardSet);
    // The shown names and meanings come from the program's meanings for cards 5, 12 and 25.
    EXPECT_EQ(kept->shown[1], (ShownCard{"名5", ShownMeaning::Upright, "正5"}));
    EXPECT_EQ(kept->shown[2], (ShownCard{"名12", ShownMeaning::Reversed, "逆12"}));
    EXPECT_EQ(kept->shown[3], (ShownCard{"名25", ShownMeaning::Reversed, "逆25"}))
        << "a position that always reads reversed";
    EXPECT_EQ(kept->shown[meaningCardSlot].name, "名3");
    EXPECT_EQ(kept->shown[keyCardSlot].name, "名9");
}

// The reading goes on, its result recorded and shown, and the history files will have it.
TEST_F(ReadingsInTheJournal, AJournalThatCannotBeWrittenIsSaidOnceAndTheHistoryGoesOn) {
    const auto [casting, reading] = layOutReading();
    results.record(casting, reading, 2);
    QSqlQuery limit(results.journal().database());
    // The current page count is read, and the maximum is then set to that count, so the database
    // cannot grow.
    limit.exec("PRAGMA page_count");
    limit.next();
    QSqlQuery(results.journal().database())
        .exec(QString("PRAGMA max_page_count = %1").arg(limit.value(0).toInt()));
    limit.finish();
    messages.shown.clear();
    Casting other = casting;
    // A 3000-character casting name needs new pages, so these records fail to reach the journal.
    other.name = QString(3000, u'長');
    for (int time = 0; time < 2; ++time)
        results.record(other, reading, 3);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("ジャーナル"));
    // The history holds the first reading and both long ones, while the journal still holds only
    // the first.
    EXPECT_EQ(historyOf(program).size(), 3u);
    EXPECT_EQ(historyOf(program)[0].castingName, other.name);
    EXPECT_TRUE(results.text().contains(other.name));
    EXPECT_EQ(findReadings(results.journal(), {}).total, 1);
}

TEST_F(ReadingsInTheJournal, TheHistorysResultsAreBroughtInOnceWithTheirMeanings) {
    const testing::ScratchProgramFolder ownFolder;
    HistoryRing files;
    addToHistory(files, historyRecordText(resultOn("01,Mar,2026 / Sunday 09:00 AM")));
    addToHistory(files, historyRecordText(resultOn("02,Mar,2026 / Monday 09:00 AM")));
    // Two starts over the same history and journal must still give two readings, so the import
    // does not repeat.
    for (int start = 0; start < 2; ++start) {
        ProgramData data = startedWith(files);
        ReadingResults started(data, table);
        const JournalPage page = findReadings(started.journal(), {});
        ASSERT_EQ(page.total, 2) << "start " << start;
        EXPECT_EQ(page.rows[0].dateText, "02,Mar,2026 / Monday 09:00 AM");
        // Imported readings have only the history's date text and no record time.
        EXPECT_FALSE(page.rows[0].recordedAt.isValid());
        EXPECT_EQ(started.journal().reading(page.rows[0].id)->shown[1].meaning, "正5");
        EXPECT_EQ(historyOf(data).size(), 2u) << "the history as it was";
    }
}

// The history files are written at exit only; after a kill the next start takes the
// session's readings from the journal, unless the history was cleared or is not kept.
TEST_F(ReadingsInTheJournal, AfterAKillTheHistoryGetsTheSessionsReadingsFromTheJournal) {
    const testing::ScratchProgramFolder ownFolder;
    HistoryRing files;
    addToHistory(files, historyRecordText(resultOn("01,Mar,2026 / Sunday 09:00 AM")));
    auto [casting, reading] = layOutReading();
    {
        ProgramData session = startedWith(files);
        ReadingResults killed(session, table);
        for (const char* name : {"一回目", "二回目"}) {
            casting.name = QString::fromUtf8(name);
            killed.record(casting, reading, 2);
        }
    }
    ProgramData next = startedWith(files);
    {
        // On the next start, the session's two readings come back from the journal ahead of the
        // old result, newest first.
        const ReadingResults started(next, table);
        const std::vector<ResultEntry> history = historyOf(next);
        ASSERT_EQ(history.size(), 3u);
        EXPECT_EQ(history[0].castingName, "二回目");
        EXPECT_EQ(history[1].castingName, "一回目");
        EXPECT_EQ(history[2].dateText, "01,Mar,2026 / Sunday 09:00 AM");
    }
    ProgramData notKept = startedWith(files, false);
    // With history not kept and emptied, a start must leave it empty.
    notKept.history = {};
    { const ReadingResults started(notKept, table); }
    EXPECT_TRUE(historyOf(notKept).empty());

    {
        ReadingResults cleared(next, table);
        cleared.clearHistory(); // and the program ends, writing an empty history
    }
    // After clearing, the next start begins from an empty history, and the journal's readings are
    // not brought back.
    ProgramData afterClearing = startedWith({});
    { const ReadingResults started(afterClearing, table); }
    EXPECT_TRUE(historyOf(afterClearing).empty());
}

} // namespace
} // namespace vellorin
