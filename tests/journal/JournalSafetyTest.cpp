/*
 * Tests that the journal survives a writer process killed mid-write, and that a full or read-only
 * database is reported once without losing what was recorded. The kill test runs this same test
 * binary again as a child, filtered to the same test, with an environment variable naming the
 * journal's path. The child sees the variable and records readings without end. The parent watches
 * the count through its own connection, kills the child, then reopens and checks the file. Each
 * round reuses the file left by the previous kill.
 */
#include "JournalFixtures.h"
#include "journal/JournalSearch.h"
#include "support/ChildRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

class JournalSafety : public JournalTest {};

const char* const writerVariable = "VELLORIN_JOURNAL_WRITER";

// Readings of five runes and a long note, so that a kill may land inside any part of a
// transaction, the log's pages and its checkpoints.
JournalReading longReading(int n) {
    // Each rune stays within 1 to 25 through `% 25 + 1`. The 2000-character note makes each
    // reading span several database pages.
    JournalReading reading = runeReading({{n % 25 + 1, n % 2 == 0},
                                          {(n + 3) % 25 + 1, false},
                                          {(n + 7) % 25 + 1, true},
                                          {(n + 11) % 25 + 1, false},
                                          {(n + 13) % 25 + 1, true}},
                                         minutesInto2026(n));
    reading.notes = QString(2000, QChar(u'記')) + QString::number(n);
    return reading;
}

// Every reading the writer had committed before the kill is there, whole, and the file
// passes SQLite's own check. The child records readings until it is killed.
TEST_F(JournalSafety, AKillDuringWritesLosesNoRecordedReadingAndDamagesNothing) {
    // The child branch never returns normally. A failed record stops it with an ordinary exit,
    // which the parent's CrashExit check then catches.
    if (qEnvironmentVariableIsSet(writerVariable)) {
        Journal journal(qEnvironmentVariable(writerVariable));
        for (int n = 0;; ++n)
            ASSERT_TRUE(journal.record(longReading(n)));
    }
    { Journal made(journalPath()); }
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(writerVariable), journalPath());
        writer.setProcessEnvironment(environment);
        // The same executable is run with the current test's filter, so the child runs only this
        // test.
        writer.start(QCoreApplication::applicationFilePath(), {testing::currentTestFilter()});
        ASSERT_TRUE(writer.waitForStarted());
        int seen = 0;
        {
            Journal watcher(journalPath());
            // A random target between 10 and 49 readings past the current count varies where the
            // kill lands.
            const int wanted = readingCount(watcher) + 10 + QRandomGenerator::global()->bounded(40);
            QElapsedTimer waited;
            waited.start();
            // The count is polled at random intervals under 5 ms, for at most 60 seconds.
            while ((seen = readingCount(watcher)) < wanted && waited.elapsed() < 60'000)
                QThread::msleep(QRandomGenerator::global()->bounded(5));
            ASSERT_GE(seen, wanted) << "the writer did not write";
        }
        writer.kill();
        writer.waitForFinished();
        // A crash exit confirms the child was killed rather than stopping on its own.
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        Journal journal(journalPath());
        ASSERT_TRUE(journal.isOpen());
        EXPECT_EQ(valueOf(journal, "PRAGMA integrity_check").toString(), "ok") << round;
        // Readings the watcher counted were committed, so all of them must survive. More may have
        // been committed after the last poll.
        EXPECT_GE(readingCount(journal), seen) << round;
        // Counts readings that lack exactly eight card rows: five positions plus three special
        // slots.
        EXPECT_EQ(valueOf(journal, "SELECT count(*) FROM readings WHERE id NOT IN"
                                   " (SELECT reading_id FROM reading_cards"
                                   " GROUP BY reading_id HAVING count(*) = 8)")
                      .toInt(),
                  0)
            << "every reading with its five positions and three special slots";
        // Every longReading note is made of 記 characters, so this search must match every reading.
        EXPECT_EQ(findReadings(journal, {.words = QStringLiteral("記記記")}).total,
                  readingCount(journal))
            << "the word index holds every reading";
    }
    // A recovered kill shows no message in any round.
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A full disk and a file that may not be written are said once a run; the journal keeps
// what it had.
TEST_F(JournalSafety, AFullOrReadOnlyJournalIsSaidOnceAndKeepsWhatItHad) {
    // Capping the page count at the current size makes any growth fail. query_only forbids writes
    // altogether.
    const QString limits[] = {"PRAGMA max_page_count = %1", "PRAGMA query_only = 1"};
    for (const QString& limit : limits) {
        QFile::remove(journalPath());
        messages.shown.clear();
        Journal journal(journalPath());
        ASSERT_TRUE(journal.record(longReading(1)));
        const QString pages = valueOf(journal, "PRAGMA page_count").toString();
        // Puts the current page count in place of %1. The query_only limit has no %1 and is run
        // unchanged.
        QSqlQuery(journal.database()).exec(QString(limit).replace("%1", pages));
        EXPECT_FALSE(journal.record(longReading(2))) << limit.toStdString();
        EXPECT_FALSE(journal.record(longReading(3))) << limit.toStdString();
        EXPECT_FALSE(journal.saveNotes(1, QString(5000, u'x'), {})) << limit.toStdString();
        // Three failed writes give one message.
        ASSERT_EQ(messages.shown.size(), 1) << limit.toStdString();
        EXPECT_TRUE(messages.shown[0].contains("ディスクがいっぱいか、書込みが禁止されています"))
            << messages.shown[0].toStdString();
        EXPECT_TRUE(messages.shown[0].contains("DATA/JOURNAL.DB"));
        // The reading recorded before the limit is kept whole, note included.
        EXPECT_EQ(readingCount(journal), 1) << limit.toStdString();
        EXPECT_EQ(journal.reading(1)->notes, longReading(1).notes);
    }
}

} // namespace
} // namespace vellorin
