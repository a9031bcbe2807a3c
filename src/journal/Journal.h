#pragma once

#include "journal/JournalReading.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

namespace vellorin {

// The journal of every reading: an SQLite database in write-ahead-log mode, readable and
// writable by its owner only, each reading kept in one transaction. Search, statistics,
// export and back-up work on it through its database (JournalSearch.h and the others).
class Journal {
public:
    // Opens the journal at `path`, starting a new one where there is none. A damaged file,
    // or a database that is not a journal, is kept aside under a new name and a new journal
    // started; a journal of a newer schema is left untouched and stays closed. Each is said.
    explicit Journal(const QString& path);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Whether readings can be kept and found.
    bool isOpen() const { return database_.isOpen(); }
    const QString& path() const { return path_; }

    // Keeps the reading, whose id is ignored; its new id, or none when the journal could
    // not keep it (said once a run).
    std::optional<qint64> record(const JournalReading& reading);
    // The reading kept under `id`; none when there is no such reading.
    std::optional<JournalReading> reading(qint64 id) const;
    // The reader's notes and outcome of a reading, as typed; false when not saved.
    bool saveNotes(qint64 id, const QString& notes, const QString& outcome);
    // Deletes the reading; false when it could not be deleted.
    bool remove(qint64 id);

    // The open database, for the journal's own queries; invalid when the journal is closed.
    const QSqlDatabase& database() const { return database_; }
    // A failure of an operation on the journal; the first of a run is said.
    void tellFailure(const QSqlError& error) const;

private:
    void open();
    void connect();
    void close();
    // Which file the connection found; a damaged file throws SqlFailure.
    enum class Found { Journal, Empty, Newer, Foreign };
    Found examine(int& version) const;
    void startAgainBeside();

    QString path_;
    QString connectionName;
    QSqlDatabase database_;
    bool keptAside = false;
    mutable bool failureTold = false;
};

} // namespace vellorin
