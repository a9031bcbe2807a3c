#include "journal/Journal.h"

#include "journal/JournalFile.h"
#include "journal/JournalMessages.h"
#include "journal/JournalSchema.h"
#include "journal/ReadingRows.h"
#include "journal/SqlSteps.h"

namespace vellorin {

namespace {

// Each Journal needs its own name in Qt's connection registry; the counter only grows, giving
// journal-1, journal-2 and so on.
QString freshConnectionName() {
    static int opened = 0;
    return QStringLiteral("journal-%1").arg(++opened);
}

} // namespace

Journal::Journal(const QString& path) : path_(path), connectionName(freshConnectionName()) {
    open();
}

Journal::~Journal() {
    close();
}

void Journal::open() {
    // The file is made before connecting, so SQLite never creates it with a wider mode; when it
    // cannot be made the journal stays closed.
    if (!prepareOwnerOnlyFiles(path_)) {
        tellJournalFailed(path_, true, {});
        failureTold = true;
        return;
    }
    connect();
    try {
        int version = 0;
        // A file that is not a database throws SqlFailure here, which the catch below sends to
        // startAgainBeside().
        switch (examine(version)) {
        case Found::Newer:
            close();
            tellNewerJournal(path_);
            return;
        case Found::Foreign:
            startAgainBeside();
            return;
        case Found::Journal:
        case Found::Empty:
            break;
        }
        // Committed transactions survive a kill of the program in the log, and every
        // commit reaches the disk before the reading goes on.
        runSql(database_, QStringLiteral("PRAGMA journal_mode = WAL"));
        runSql(database_, QStringLiteral("PRAGMA synchronous = FULL"));
        runSql(database_, QStringLiteral("PRAGMA foreign_keys = ON"));
        migrateJournal(database_, version);
        // Called again because WAL mode has just made the -wal and -shm files, which get the
        // owner-only mode only now.
        prepareOwnerOnlyFiles(path_);
    } catch (const SqlFailure& failure) {
        // A damaged file is set aside and a new journal started; any other failure leaves the
        // journal closed.
        if (problemOf(failure.error) == SqlProblem::Damaged) {
            startAgainBeside();
            return;
        }
        close();
        tellFailure(failure.error);
    }
}

void Journal::connect() {
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database_.setDatabaseName(path_);
    // The busy timeout waits up to 2000 ms for another connection's lock before failing; URI
    // processing lets the back-up code attach a file: URI opened read-only.
    database_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000;QSQLITE_OPEN_URI"));
    database_.open();
}

void Journal::close() {
    if (!database_.isValid())
        return;
    database_.close();
    // The handle is dropped before removeDatabase, since Qt expects no QSqlDatabase copy to hold
    // the connection when it is removed.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

Journal::Found Journal::examine(int& version) const {
    const int application = sqlValue(database_, QStringLiteral("PRAGMA application_id")).toInt();
    version = sqlValue(database_, QStringLiteral("PRAGMA user_version")).toInt();
    const int tables =
        sqlValue(database_, QStringLiteral("SELECT count(*) FROM sqlite_schema")).toInt();
    // A file without the journal's application id is Empty only when it has no tables and
    // user_version 0, as a file just made by prepareOwnerOnlyFiles is; anything else is Foreign.
    if (application != journalApplicationId)
        return tables == 0 && version == 0 ? Found::Empty : Found::Foreign;
    return version > journalSchemaVersion ? Found::Newer : Found::Journal;
}

// Once a run: a new file that is damaged again is not set aside in turn.
void Journal::startAgainBeside() {
    close();
    // Once keptAside is set, kept stays empty, so a second damaged or foreign file is said as a
    // failure and the journal stays closed.
    const QString kept = keptAside ? QString() : keepJournalAside(path_);
    if (kept.isEmpty()) {
        tellJournalFailed(path_, false, QStringLiteral("ファイルを別の名前で残せません"));
        failureTold = true;
        return;
    }
    keptAside = true;
    tellJournalKeptAside(path_, kept);
    open();
}

std::optional<qint64> Journal::record(const JournalReading& reading) {
    if (!isOpen())
        return std::nullopt;
    try {
        SqlTransaction transaction(database_);
        const qint64 id = insertReading(database_, reading);
        transaction.commit();
        return id;
    } catch (const SqlFailure& failure) {
        // The retry runs at most once: after a successful set-aside keptAside is true, and after a
        // failed one the journal is closed, so the second record() returns none.
        if (problemOf(failure.error) == SqlProblem::Damaged && !keptAside) {
            startAgainBeside();
            return record(reading);
        }
        tellFailure(failure.error);
        return std::nullopt;
    }
}

std::optional<JournalReading> Journal::reading(qint64 id) const {
    if (!isOpen())
        return std::nullopt;
    try {
        return selectReading(database_, id);
    } catch (const SqlFailure& failure) {
        tellFailure(failure.error);
        return std::nullopt;
    }
}

bool Journal::saveNotes(qint64 id, const QString& notes, const QString& outcome) {
    if (!isOpen())
        return false;
    try {
        SqlTransaction transaction(database_);
        const QSqlQuery update = runSql(
            database_, QStringLiteral("UPDATE readings SET notes = ?, outcome = ? WHERE id = ?"),
            {textValue(notes), textValue(outcome), id});
        transaction.commit();
        // An id with no row commits nothing and returns false.
        return update.numRowsAffected() == 1;
    } catch (const SqlFailure& failure) {
        tellFailure(failure.error);
        return false;
    }
}

bool Journal::remove(qint64 id) {
    if (!isOpen())
        return false;
    try {
        SqlTransaction transaction(database_);
        const QSqlQuery removal =
            runSql(database_, QStringLiteral("DELETE FROM readings WHERE id = ?"), {id});
        transaction.commit();
        return removal.numRowsAffected() == 1;
    } catch (const SqlFailure& failure) {
        tellFailure(failure.error);
        return false;
    }
}

void Journal::tellFailure(const QSqlError& error) const {
    if (failureTold)
        return;
    // failureTold is mutable so that const queries can mark it; the flag passed says whether the
    // disk is full or the file read-only.
    failureTold = true;
    tellJournalFailed(path_, problemOf(error) == SqlProblem::FullOrReadOnly, error.text());
}

} // namespace vellorin
