#pragma once

#include <QString>

namespace vellorin {

// The journal's files on disk: the database and, beside it, its write-ahead log ("-wal")
// and shared memory index ("-shm").

// Makes the database file when it is missing, readable and writable by its owner only, and
// gives the files that exist the same mode (SQLite makes the -wal and -shm with the mode of
// the database). False when the file is missing and cannot be made.
bool prepareOwnerOnlyFiles(const QString& path);

// Renames the database and its log to the first free "name.bak" (with "-wal" after it) and
// removes its shared memory index; returns the new name, empty when the file could not be
// renamed.
QString keepJournalAside(const QString& path);

} // namespace vellorin
