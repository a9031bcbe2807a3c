/*
 * Tests how a Journal treats the file at its path when that file is not a usable journal. A
 * damaged or foreign file is moved aside byte for byte and a new journal is started. A journal of
 * a newer schema is refused and left untouched. A path that cannot be made is reported once.
 * makeDatabase builds raw SQLite files through a separate named connection, so the test setup
 * never goes through Journal.
 */
#include "JournalFixtures.h"
#include "journal/JournalSchema.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <functional>

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

class JournalFiles : public JournalTest {
protected:
    // A database of its own at `path`, made by `statements`.
    static void makeDatabase(const QString& path, const QStringList& statements) {
        {
            // A named connection, so the default connection is left alone. It is removed only
            // after the scope ends, because Qt's removeDatabase expects no QSqlDatabase or query
            // still holding the connection.
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "made");
            database.setDatabaseName(path);
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            for (const QString& statement : statements)
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
            // Releases the statement before the connection is closed.
            query.finish();
            database.close();
        }
        QSqlDatabase::removeDatabase("made");
    }
};

// Whatever stood there is kept, byte for byte, under the next free name, and the reader is
// told; the new journal keeps readings.
TEST_F(JournalFiles, ADamagedOrForeignFileIsKeptAsideAndANewJournalStarted) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"not a database", [&] { folder.writeBytes("DATA/JOURNAL.DB", QByteArray(5000, 'x')); }},
        {"a header cut short",
         [&] {
             // A real SQLite file cut down to its first 200 bytes.
             makeDatabase(journalPath(), {"CREATE TABLE t (a)", "INSERT INTO t VALUES (1)"});
             folder.writeBytes("DATA/JOURNAL.DB", folder.readBytes("DATA/JOURNAL.DB").left(200));
         }},
        {"another program's database",
         [&] {
             // A well-formed SQLite database that holds none of the journal's tables.
             makeDatabase(journalPath(),
                          {"CREATE TABLE notes (text)", "INSERT INTO notes VALUES ('x')"});
         }},
    };
    for (const Case& c : cases) {
        // Removes the journal that the previous case started, so each case starts from its own
        // file.
        QFile::remove(journalPath());
        c.make();
        const QByteArray before = folder.readBytes("DATA/JOURNAL.DB");
        const bool earlierKept = QFileInfo::exists(journalPath() + ".bak");
        // The kept file takes the next free name: ".bak", or ".bak2" when a ".bak" is already
        // there.
        const QString keptAs = journalPath() + (earlierKept ? ".bak2" : ".bak");
        messages.shown.clear();
        {
            // Scoped so that the journal is closed before the kept file is read.
            Journal journal(journalPath());
            EXPECT_TRUE(journal.isOpen()) << c.what;
            EXPECT_TRUE(journal.record(runeReading({{1, false}}, minutesInto2026(0)))) << c.what;
        }
        ASSERT_EQ(messages.shown.size(), 1) << c.what;
        EXPECT_TRUE(messages.shown[0].contains("ジャーナルのファイルではありません")) << c.what;
        EXPECT_TRUE(messages.shown[0].contains(QFileInfo(keptAs).fileName())) << c.what;
        QFile kept(keptAs);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(kept.readAll(), before) << c.what;
        // Removing the kept file lets the next case expect ".bak" again.
        kept.remove();
    }
}

// Going back to an older program loses nothing: the newer journal is not written at all.
TEST_F(JournalFiles, AJournalOfANewerSchemaIsRefusedAndNeverWritten) {
    {
        Journal journal(journalPath());
        journal.record(runeReading({{1, false}}, minutesInto2026(0)));
    }
    // Leaves any write-ahead log so the main file holds everything, then raises the schema version
    // one past the known one.
    makeDatabase(journalPath(),
                 {"PRAGMA journal_mode = DELETE",
                  QString("PRAGMA user_version = %1").arg(journalSchemaVersion + 1)});
    const QByteArray before = folder.readBytes("DATA/JOURNAL.DB");
    {
        Journal journal(journalPath());
        EXPECT_FALSE(journal.isOpen());
        // Every write is refused on a journal that did not open.
        EXPECT_FALSE(journal.record(runeReading({{2, false}}, minutesInto2026(1))));
        EXPECT_FALSE(journal.saveNotes(1, "x", "y"));
        EXPECT_FALSE(journal.remove(1));
    }
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("新しいバージョン"));
    EXPECT_EQ(folder.readBytes("DATA/JOURNAL.DB"), before);
    // A newer journal is not moved aside, unlike a damaged one.
    EXPECT_FALSE(QFileInfo::exists(journalPath() + ".bak"));
}

TEST_F(JournalFiles, AJournalThatCannotBeMadeIsSaidOnce) {
    // The parent folder does not exist, so the journal cannot be created.
    Journal journal(folder.path("DATA/no such folder/JOURNAL.DB"));
    EXPECT_FALSE(journal.isOpen());
    EXPECT_FALSE(journal.record(runeReading({{1, false}}, minutesInto2026(0))));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("ディスクがいっぱいか、書込みが禁止されています"));
}

} // namespace
} // namespace vellorin
