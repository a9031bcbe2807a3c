/*
 * Checks that Journal keeps readings in an SQLite file through Qt's SQL module. A recorded reading
 * reads back equal, and notes and deletion work by id. The file and its write-ahead log stay
 * owner-only, and a new or empty file is given the current schema. The last test runs
 * migrateJournal directly on a bare connection to show that a failing step rolls back whole. The
 * fixture supplies the journal path, a scratch folder and a messages sink that must stay empty
 * when nothing went wrong.
 */
#include "JournalFixtures.h"
#include "journal/JournalSchema.h"
#include "journal/SqlSteps.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

class JournalStore : public JournalTest {};

// Every field comes back as kept: a disabled position, a special card, the texts as shown.
TEST_F(JournalStore, AReadingComesBackAsItWasRecorded) {
    Journal journal(journalPath());
    ASSERT_TRUE(journal.isOpen());
    JournalReading reading =
        runeReading({{5, false}, {12, true}, {25, false}, {9, true}}, minutesInto2026(90));
    reading.result.disabled[4] = true;
    // The disabled position shows nothing and must still come back that way.
    reading.shown[4] = {};
    reading.result.cards[2].orientationRule = 2;
    reading.result.cards[2].horizontal = 1;
    reading.result.hasSignificator = true;
    reading.result.cards[significatorSlot] = {7, false, 0, 0};
    reading.shown[significatorSlot] = {QStringLiteral("名7"), ShownMeaning::Common,
                                       QStringLiteral("共7")};
    reading.result.cards[keyCardSlot] = {8, true, 0, 0}; // kept, though the result lacks it
    // Counted after the edits above, so the stored counts match the cards as kept.
    reading.result.recordedCounts = countOrientations(reading.result);
    reading.castingSlot = 0;
    reading.deck = {2, 3, 5};
    reading.question = QStringLiteral("仕事はどうなる？");

    // record returns the new row's id, or nothing on failure; the id is copied into the reading
    // before it is compared with the read-back.
    const std::optional<qint64> id = journal.record(reading);
    ASSERT_TRUE(id);
    reading.id = *id;
    EXPECT_EQ(journal.reading(*id), reading);
    // An id past the last one gives nullopt rather than an empty reading.
    EXPECT_EQ(journal.reading(*id + 1), std::nullopt);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(JournalStore, TheFilesAreTheOwnersOnlyAndWrittenAheadInALog) {
    Journal journal(journalPath());
    ASSERT_TRUE(journal.record(runeReading({{1, false}}, minutesInto2026(0))));
    // The log is in use in wal mode, which is why the -wal and -shm files exist to be checked
    // below.
    EXPECT_EQ(valueOf(journal, "PRAGMA journal_mode").toString(), "wal");
    for (const QString& suffix : {"", "-wal", "-shm"}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(journalPath() + suffix).constData(), &status), 0)
            << suffix.toStdString();
        // 0777 masks the permission bits, and 0600 is read and write for the owner with nothing
        // for anyone else.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << suffix.toStdString();
    }
}

TEST_F(JournalStore, NotesAndOutcomeAreSavedAndAReadingDeletedWithItsCards) {
    Journal journal(journalPath());
    const qint64 id = *journal.record(runeReading({{3, false}, {4, true}}, minutesInto2026(0)));
    ASSERT_TRUE(journal.saveNotes(id, QStringLiteral("静かな予感"), QStringLiteral("当たった")));
    EXPECT_EQ(journal.reading(id)->notes, "静かな予感");
    EXPECT_EQ(journal.reading(id)->outcome, "当たった");
    // saveNotes reports false when no row has that id.
    EXPECT_FALSE(journal.saveNotes(id + 1, "x", "y")) << "no such reading";

    EXPECT_TRUE(journal.remove(id));
    EXPECT_EQ(journal.reading(id), std::nullopt);
    // Removing the reading also removes its rows in reading_cards.
    EXPECT_EQ(valueOf(journal, "SELECT count(*) FROM reading_cards").toInt(), 0);
    // A second remove of the same id returns false.
    EXPECT_FALSE(journal.remove(id));
}

TEST_F(JournalStore, ANewJournalIsOfThisSchemaAndOpensAgainAsItWas) {
    JournalReading reading = runeReading({{2, true}}, minutesInto2026(5));
    {
        // This Journal is destroyed at the end of its block, so the file is closed before it is
        // opened again below.
        Journal journal(journalPath());
        // A new file is stamped with the schema version and the application id in its SQLite
        // header.
        EXPECT_EQ(valueOf(journal, "PRAGMA user_version").toInt(), journalSchemaVersion);
        EXPECT_EQ(valueOf(journal, "PRAGMA application_id").toInt(), journalApplicationId);
        reading.id = *journal.record(reading);
    }
    Journal again(journalPath());
    EXPECT_EQ(again.reading(reading.id), reading);
    EXPECT_EQ(readingCount(again), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(JournalStore, AnEmptyFileBecomesAJournal) {
    // A zero-byte file is taken as a new journal: no message is shown and no .bak copy is made of
    // it.
    folder.writeBytes("DATA/JOURNAL.DB", {});
    Journal journal(journalPath());
    EXPECT_TRUE(journal.record(runeReading({{2, true}}, minutesInto2026(5))));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(journalPath() + ".bak"));
}

// A step that fails leaves the file at the version before it, with nothing of the step.
TEST_F(JournalStore, AMigrationStepIsOneTransaction) {
    // A named connection of its own, so it does not clash with any other; every handle to it must
    // be released before removeDatabase.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "migration-test");
    {
        database.setDatabaseName(folder.path("DATA/OLD.DB"));
        ASSERT_TRUE(database.open());
        // A table named readings already in place makes the migration from version 0 throw
        // partway.
        runSql(database, "CREATE TABLE readings (id INTEGER)");
        EXPECT_THROW(migrateJournal(database, 0), SqlFailure);
        EXPECT_EQ(sqlValue(database, "PRAGMA user_version").toInt(), 0);
        // Only the planted table is left in sqlite_schema, so nothing the step created survives.
        EXPECT_EQ(sqlValue(database, "SELECT count(*) FROM sqlite_schema").toInt(), 1);
        runSql(database, "DROP TABLE readings");
        // With the table dropped, the same migration from version 0 runs through to the current
        // version.
        migrateJournal(database, 0);
        EXPECT_EQ(sqlValue(database, "PRAGMA user_version").toInt(), journalSchemaVersion);
        database.close();
    }
    // The handle is cleared before removeDatabase so that no copy of the connection is still in
    // use.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("migration-test");
}

} // namespace
} // namespace vellorin
