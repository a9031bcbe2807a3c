#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace vellorin {

// A statement of the journal that failed; the journal's operations catch it at their top,
// where a transaction still open has been rolled back.
struct SqlFailure {
    QSqlError error;
};

// Runs a statement with `values` bound to its placeholders in order, read forward only.
// Throws SqlFailure.
QSqlQuery runSql(const QSqlDatabase& database, const QString& statement,
                 const QVariantList& values = {});

// The first column of the statement's first row; a null QVariant when it has none.
QVariant sqlValue(const QSqlDatabase& database, const QString& statement,
                  const QVariantList& values = {});

// A text to bind where NULL is not allowed: Qt binds a null QString as NULL, so an empty one
// goes as "".
QVariant textValue(const QString& text);

// BEGIN IMMEDIATE as it is made, ROLLBACK when it ends without commit(): whatever ends the
// scope (a failure, a throw), the database holds all of the transaction or none of it.
class SqlTransaction {
public:
    explicit SqlTransaction(const QSqlDatabase& database);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void commit();

private:
    QSqlDatabase database;
    bool open = true;
};

// What a failure means for the reader: the file is damaged or no database of ours, the disk
// is full or cannot be written, or something else.
enum class SqlProblem { Damaged, FullOrReadOnly, Other };
SqlProblem problemOf(const QSqlError& error);

} // namespace vellorin
