#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vellorin {

// Which readings a list or a count covers: a casting and a period. A period leaves out the
// results brought in from the history files, whose time is not known.
struct JournalFilter {
    QString castingName; // empty: every casting
    QDateTime from;      // invalid: from the first reading
    QDateTime until;     // invalid: to the last; else the readings recorded before it
};

// The conditions of an SQL WHERE clause on `readings r`, with the values of their
// placeholders in order.
struct SqlConditions {
    QStringList clauses;
    QVariantList values;

    void add(const QString& clause, const QVariantList& clauseValues = {});
    // " WHERE a AND b", or nothing.
    QString where() const;
};

SqlConditions conditionsOf(const JournalFilter& filter);

} // namespace vellorin
