/*
 * Makes and brings back copies of the journal through its own open connection. A back-up is
 * written by VACUUM INTO into an empty owner-only file named after the target with .new added,
 * synced, then renamed over the target, and the .new file is removed on any failure. A restore
 * attaches the chosen file read-only, checks it with AttachedBackUp::check(), and only on Restored
 * replaces the rows table by table in one transaction. The attachment is dropped when the block
 * holding it ends, before anything is told.
 */
#include "journal/JournalBackup.h"

#include "datafiles/FileMessages.h"
#include "journal/Journal.h"
#include "journal/JournalMessages.h"
#include "journal/JournalSchema.h"
#include "journal/SqlSteps.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QUrl>

#include <unistd.h>

namespace vellorin {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The tables a back-up brings back, parents first.
const char* const restoredTables[] = {"journal_facts", "shown_texts", "readings", "reading_cards"};

// An empty owner-only file (VACUUM INTO writes into an empty file as into a new one).
bool makeEmptyOwnerOnlyFile(const QString& path) {
    // An older file is removed first, since NewOnly refuses to open an existing one.
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly);
}

// The snapshot reaches the disk before it is renamed over the chosen file.
bool syncFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

// The back-up attached to the journal's connection as "backup", read only, for as long as
// this lives.
class AttachedBackUp {
public:
    AttachedBackUp(const QSqlDatabase& database, const QString& path) : database(database) {
        // Fully encoded so spaces and other characters of the path survive inside the URI; mode=ro
        // keeps the back-up file unchanged.
        const QString uri =
            QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        runSql(database, QStringLiteral("ATTACH DATABASE ? AS backup"), {uri});
    }
    ~AttachedBackUp() {
        // A plain query whose failure is ignored, so the destructor never throws while a
        // SqlFailure unwinds past it.
        QSqlQuery detach(database);
        detach.exec(QStringLiteral("DETACH DATABASE backup"));
    }
    AttachedBackUp(const AttachedBackUp&) = delete;
    AttachedBackUp& operator=(const AttachedBackUp&) = delete;

    RestoreOutcome check() const {
        if (sqlValue(database, QStringLiteral("PRAGMA backup.quick_check")).toString() !=
                QStringLiteral("ok") ||
            sqlValue(database, QStringLiteral("PRAGMA backup.application_id")).toInt() !=
                journalApplicationId)
            return RestoreOutcome::NotAJournal;
        const int version =
            sqlValue(database, QStringLiteral("PRAGMA backup.user_version")).toInt();
        if (version > journalSchemaVersion)
            return RestoreOutcome::NewerJournal;
        // Only this schema's version is restored; a user_version below journalSchemaVersion gives
        // NotAJournal.
        return version == journalSchemaVersion ? RestoreOutcome::Restored
                                               : RestoreOutcome::NotAJournal;
    }

private:
    QSqlDatabase database;
};

// Every row of the journal replaced by the back-up's; the triggers keep the word indexes in
// step.
void replaceRows(const QSqlDatabase& database) {
    SqlTransaction transaction(database);
    for (auto table = std::rbegin(restoredTables); table != std::rend(restoredTables); ++table)
        runSql(database, QStringLiteral("DELETE FROM main.%1").arg(QLatin1String(*table)));
    for (const char* table : restoredTables)
        runSql(database, QStringLiteral("INSERT INTO main.%1 SELECT * FROM backup.%1")
                             .arg(QLatin1String(table)));
    transaction.commit();
}

} // namespace

bool backUpJournal(const Journal& journal, const QString& path) {
    if (!journal.isOpen())
        return false;
    const QString written = path + QStringLiteral(".new");
    if (!makeEmptyOwnerOnlyFile(written)) {
        // The failed open may leave errno at 0, so EIO is reported instead.
        reportWriteFailure(path, errno != 0 ? errno : EIO);
        return false;
    }
    try {
        runSql(journal.database(), QStringLiteral("VACUUM INTO ?"), {written});
    } catch (const SqlFailure& failure) {
        QFile::remove(written);
        journal.tellFailure(failure.error);
        return false;
    }
    // Cleared so that an error left by earlier calls is not reported when syncFile fails without
    // setting errno.
    errno = 0;
    const std::optional<int> error =
        syncFile(written) ? renameOver(written, path) : std::optional<int>(errno ? errno : EIO);
    if (error) {
        QFile::remove(written);
        reportWriteFailure(path, *error);
        return false;
    }
    return true;
}

RestoreOutcome restoreJournal(Journal& journal, const QString& path) {
    if (!journal.isOpen())
        return RestoreOutcome::Failed;
    RestoreOutcome outcome = RestoreOutcome::NotAJournal;
    try {
        // A missing file falls through with NotAJournal and is told as such.
        if (QFile::exists(path)) {
            const AttachedBackUp backUp(journal.database(), path);
            outcome = backUp.check();
            if (outcome == RestoreOutcome::Restored)
                replaceRows(journal.database());
        }
    } catch (const SqlFailure& failure) {
        // A file SQLite cannot read as a database is no back-up.
        if (problemOf(failure.error) != SqlProblem::Damaged) {
            journal.tellFailure(failure.error);
            return RestoreOutcome::Failed;
        }
        // The attachment was destroyed while the exception left the try block, so nothing stays
        // attached.
        outcome = RestoreOutcome::NotAJournal;
    }
    // Restored and Failed say nothing here; Failed was already told through tellFailure.
    if (outcome == RestoreOutcome::NotAJournal)
        tellNotAJournalBackUp(path);
    else if (outcome == RestoreOutcome::NewerJournal)
        tellNewerJournalBackUp(path);
    return outcome;
}

} // namespace vellorin
