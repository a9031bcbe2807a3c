// Measures the journal at 10,000 readings: opening it with the first page of its list (goal
// under 200 ms), a search and a filter with their counts (under 50 ms each), recording one
// reading (under 20 ms), and what opening it adds to the start (the history brought up to
// date). The readings are made of the shipped castings' shapes and meanings, with notes
// and questions in Japanese; each figure is the median of several runs.
#include "datafiles/MeaningFile.h"
#include "datafiles/MeaningTables.h"
#include "journal/Journal.h"
#include "journal/JournalHistory.h"
#include "journal/JournalSearch.h"
#include "journal/JournalStatistics.h"
#include "platform/ProgramFolder.h"
#include "results/ReadingForJournal.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numeric>
#include <vector>

namespace {

using namespace vellorin;

// Besides the number generated, this is the n of the first reading recorded afterwards, so
// recorded readings continue the timeline past the generated ones.
constexpr int readingCount = 10'000;
// An odd count makes index 9 / 2 = 4 the exact middle of the sorted runs, so nothing is averaged.
constexpr int runs = 9;

// Index i of this array and of castingPositions describe the same casting; castingSlot is i + 1.
const QString castingNames[] = {QStringLiteral("ワンルーン"),     QStringLiteral("スリールーン"),
                                QStringLiteral("ファイブクロス"), QStringLiteral("ホースシュー"),
                                QStringLiteral("テンクロス"),     QStringLiteral("十二ハウス")};
// Each count must stay at or below 25, because positions draw runes[position - 1] from 25 shuffled
// runes.
const int castingPositions[] = {1, 3, 5, 7, 10, 12};
const QString noteWords[] = {
    QStringLiteral("仕事"),         QStringLiteral("恋愛"),         QStringLiteral("家族"),
    QStringLiteral("引っ越し"),     QStringLiteral("健康"),         QStringLiteral("旅行"),
    QStringLiteral("友人との関係"), QStringLiteral("新しい始まり"), QStringLiteral("迷い")};

// Points the global programFolder at the built program folder while meaning files 1 to 4 are
// loaded, then restores the previous value, so later code sees the folder unchanged.
MeaningTables shippedMeanings() {
    const QString previous = programFolder;
    programFolder = QStringLiteral(VELLORIN_PROGRAM_DIR "/");
    MeaningTables meanings;
    for (int file = 1; file <= 4; ++file)
        loadMeanings(file, meanings);
    programFolder = previous;
    return meanings;
}

// Joins `count` phrases, each built from one note word drawn at random; a count of 0 gives an
// empty text.
QString wordsOf(QRandomGenerator& random, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += noteWords[random.bounded(int(std::size(noteWords)))] +
                QStringLiteral("について感じたこと。");
    return text;
}

// n fixes the time at 4 hours after 2020-01-01 09:00 UTC per step, so n = 6 falls on 2020-01-02
// 09:00. The 10,000 readings span 40,000 hours, about 4.6 years, so the 2022 filter matches only
// part of them.
JournalReading generatedReading(QRandomGenerator& random, const MeaningTables& meanings, int n) {
    const int casting = random.bounded(int(std::size(castingNames)));
    ResultEntry result;
    result.castingName = castingNames[casting];
    result.deckKind = 1;
    result.cardsUsed = 25;
    result.positionCount = castingPositions[casting];
    const QDateTime when =
        QDateTime(QDate(2020, 1, 1), QTime(9, 0), Qt::UTC).addSecs(qint64(n) * 4 * 3600);
    result.dateText = when.toString(QStringLiteral("dd,MMM,yyyy / dddd hh:mm AP"));
    // The generator serves as the engine of the shuffle, so the fixed seed fixes each deck.
    // Positions take distinct runes, so no rune repeats within a reading.
    std::vector<int> runes(25);
    std::iota(runes.begin(), runes.end(), 1);
    std::shuffle(runes.begin(), runes.end(), random);
    for (int position = 1; position <= result.positionCount; ++position) {
        result.labels[position] = QStringLiteral("位置%1").arg(position);
        // Each card is reversed with a chance of one in two.
        result.cards[position] = {runes[position - 1], random.bounded(2) == 1, 0, 0};
    }
    // The counts are taken after every position is set, and before the reading is built from the
    // result.
    result.recordedCounts = countOrientations(result);
    JournalReading reading = readingForJournal(result, meanings);
    reading.recordedAt = when;
    reading.castingSlot = casting + 1;
    reading.deck = runes;
    std::sort(reading.deck.begin(), reading.deck.end());
    // A question appears in about a third of the readings, notes in half and an outcome in a
    // fifth, so the searches for words find only part of the journal.
    if (random.bounded(3) == 0)
        reading.question = wordsOf(random, 1);
    if (random.bounded(2) == 0)
        reading.notes = wordsOf(random, 1 + random.bounded(4));
    if (random.bounded(5) == 0)
        reading.outcome = wordsOf(random, 1);
    return reading;
}

// The median over several runs of the time on the clock and of the processor's time: the
// machines this runs on are shared, and the second shows what the work costs without the
// waits for the others.
struct Times {
    double wall = 0;
    double processor = 0;
};

// CPU time of the whole process, in milliseconds, across all its threads.
double processorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall and processor times are sorted separately, so the two medians may come from different runs.
Times medianMilliseconds(const std::function<void()>& work) {
    std::vector<double> walls;
    std::vector<double> processors;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        const double processorStart = processorMilliseconds();
        clock.start();
        work();
        walls.push_back(clock.nsecsElapsed() / 1e6);
        processors.push_back(processorMilliseconds() - processorStart);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(processors.begin(), processors.end());
    return {walls[walls.size() / 2], processors[processors.size() / 2]};
}

// A goal of 0 leaves the goal column empty. The QByteArray temporary lives until printf returns,
// so its constData stays valid.
void report(const char* what, Times times, double goal) {
    std::printf("%-52s %8.2f ms %8.2f ms  %s\n", what, times.wall, times.processor,
                goal > 0 ? QByteArray("under " + QByteArray::number(goal) + " ms").constData()
                         : "");
}

// found is overwritten on each run; since the query never changes, the last count stands for every
// run. snprintf cuts any line longer than 199 characters.
void measureQuery(const Journal& journal, const char* what, const JournalQuery& query) {
    int found = 0;
    const Times time = medianMilliseconds([&] { found = findReadings(journal, query).total; });
    char line[200];
    std::snprintf(line, sizeof line, "%s (%d found)", what, found);
    report(line, time, 50);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::ScriptedMessages messages;
    // The journal is made in the folder given, to be looked at afterwards, or in a
    // temporary one.
    QTemporaryDir temporary;
    // A folder given on the command line is used instead of the temporary one.
    const QString path = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path())
                             .filePath(QStringLiteral("JOURNAL.DB"));
    // Removes any journal left by an earlier run, so the journal holds exactly readingCount
    // readings.
    QFile::remove(path);
    const MeaningTables meanings = shippedMeanings();
    // A fixed seed makes each run write the same readings, so figures from different runs can be
    // compared.
    QRandomGenerator random(20'260'301);
    {
        // The readings and this Journal are destroyed at the end of the block, so every later
        // opening starts from a closed file.
        std::vector<JournalReading> readings;
        for (int n = 0; n < readingCount; ++n)
            readings.push_back(generatedReading(random, meanings, n));
        Journal journal(path);
        // The clock starts after generation, so only the writing is timed.
        QElapsedTimer clock;
        clock.start();
        bringInHistory(journal, readings); // all in one transaction
        std::printf("%d readings written in %.1f s; the journal holds %.1f MB\n", readingCount,
                    clock.elapsed() / 1000.0, QFileInfo(path).size() / 1e6);
    }

    std::printf("%-52s %11s %11s  %s\n", "", "wall", "processor", "goal");
    // The Journal is constructed inside the work, so each of the nine runs pays the full cost of
    // opening.
    report("opening the journal and its first page of 100 readings", medianMilliseconds([&] {
               const Journal journal(path);
               findReadings(journal, {.limit = 100});
           }),
           200);
    report("opening the journal and bringing the history up to date", medianMilliseconds([&] {
               const Journal journal(path);
               HistoryRing ring;
               bringHistoryUpToDate(ring, newestHistoryResults(journal));
           }),
           0);

    // A single open journal serves every query below, so opening is no longer part of their times.
    Journal journal(path);
    measureQuery(journal, "search: a word of notes (引っ越し, index)",
                 {.words = QStringLiteral("引っ越し")});
    measureQuery(journal, "search: a word of meanings (3 characters, index)",
                 {.words = meanings.runeUprightMeanings[5].left(3)});
    measureQuery(journal, "search: two characters (迷い, LIKE)", {.words = QStringLiteral("迷い")});
    measureQuery(journal, "search: a rare word (見つからない言葉)",
                 {.words = QStringLiteral("見つからない言葉")});
    // Fields left out of the designated initializer keep their defaults.
    measureQuery(journal, "filter: rune 5 reversed", {.rune = 5, .reversed = true});
    measureQuery(journal, "filter: a casting and a year",
                 {.filter = {.castingName = castingNames[4],
                             .from = QDateTime(QDate(2022, 1, 1), QTime(0, 0), Qt::UTC),
                             .until = QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC)}});
    measureQuery(journal, "search and filter: 仕事 with rune 12",
                 {.words = QStringLiteral("仕事"), .rune = 12});
    report("statistics: every rune over all readings",
           medianMilliseconds([&] { runeStatistics(journal, {}); }), 0);

    // Each of the nine runs adds a reading, so the journal ends with readingCount + 9 entries, and
    // n keeps their times after the generated ones.
    int n = readingCount;
    report("recording one reading (built from its result, one transaction)",
           medianMilliseconds([&] { journal.record(generatedReading(random, meanings, n++)); }),
           20);
    // Counts the messages the journal gave while this ran, so an unexpected one shows up next to
    // the figures.
    std::printf("messages shown: %lld\n", static_cast<long long>(messages.shown.size()));
    return 0;
}
