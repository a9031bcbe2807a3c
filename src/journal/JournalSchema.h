#pragma once

#include <QSqlDatabase>

namespace vellorin {

// The journal's file: an SQLite database marked as ours by its application id, with the
// version of its schema in PRAGMA user_version. MIGRATIONS.md beside this file says how
// each version becomes the next.
constexpr int journalApplicationId = 0x566c4a72;
constexpr int journalSchemaVersion = 1;

// Brings a journal of version `version` (0: an empty database) to journalSchemaVersion,
// each step in a transaction of its own that also sets the new version. Throws
// SqlFailure; the steps done before the failing one stay done.
void migrateJournal(const QSqlDatabase& database, int version);

} // namespace vellorin
