/*
 * Runs the journal's SQL through Qt and turns every prepare or exec error into a thrown
 * SqlFailure. It also wraps BEGIN IMMEDIATE, COMMIT and ROLLBACK in a scoped guard, and sorts a
 * failure's SQLite result code into the three kinds the reader is told about.
 */
#include "journal/SqlSteps.h"

namespace vellorin {

namespace {

// SQLite's primary result codes that the journal tells apart.
constexpr int sqliteReadOnly = 8;
constexpr int sqliteIoError = 10;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteCannotOpen = 14;
constexpr int sqliteNotADatabase = 26;

} // namespace

QSqlQuery runSql(const QSqlDatabase& database, const QString& statement,
                 const QVariantList& values) {
    QSqlQuery query(database);
    // Forward-only suits callers, which step through the results only with next().
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw SqlFailure{query.lastError()};
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SqlFailure{query.lastError()};
    return query;
}

QVariant sqlValue(const QSqlDatabase& database, const QString& statement,
                  const QVariantList& values) {
    QSqlQuery query = runSql(database, statement, values);
    return query.next() ? query.value(0) : QVariant();
}

QVariant textValue(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

SqlTransaction::SqlTransaction(const QSqlDatabase& database) : database(database) {
    // If BEGIN fails the constructor throws, so no object exists and its destructor never issues a
    // rollback.
    runSql(database, QStringLiteral("BEGIN IMMEDIATE"));
}

SqlTransaction::~SqlTransaction() {
    if (!open)
        return;
    // The rollback runs without runSql, so a failure here cannot throw out of the destructor,
    // which may be running during unwinding.
    QSqlQuery rollback(database);
    rollback.exec(QStringLiteral("ROLLBACK"));
}

void SqlTransaction::commit() {
    // open is cleared only after COMMIT succeeds; if COMMIT throws, the destructor still rolls
    // back.
    runSql(database, QStringLiteral("COMMIT"));
    open = false;
}

// For example, native code 266 gives 266 & 0xff = 10, sqliteIoError, so the result is
// FullOrReadOnly. A code that is not numeric reads as 0 and falls to Other.
SqlProblem problemOf(const QSqlError& error) {
    // Extended result codes carry the primary code in their low byte.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case sqliteCorrupt:
    case sqliteNotADatabase:
        return SqlProblem::Damaged;
    case sqliteReadOnly:
    case sqliteIoError:
    case sqliteFull:
    case sqliteCannotOpen:
        return SqlProblem::FullOrReadOnly;
    default:
        return SqlProblem::Other;
    }
}

} // namespace vellorin
