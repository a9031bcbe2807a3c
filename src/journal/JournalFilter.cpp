/*
 * Builds the WHERE part of a journal query from a filter, keeping each clause's bound values in
 * the order the clauses are joined.
 */
#include "journal/JournalFilter.h"

#include "journal/ReadingRows.h"

namespace vellorin {

void SqlConditions::add(const QString& clause, const QVariantList& clauseValues) {
    clauses << clause;
    // Values follow the clause order, so the ? marks bind in turn.
    values << clauseValues;
}

QString SqlConditions::where() const {
    return clauses.isEmpty() ? QString()
                             : QStringLiteral(" WHERE ") + clauses.join(QStringLiteral(" AND "));
}

SqlConditions conditionsOf(const JournalFilter& filter) {
    SqlConditions conditions;
    // The clauses name the readings table r, as the query using them must.
    if (!filter.castingName.isEmpty())
        conditions.add(QStringLiteral("r.casting_name = ?"), {filter.castingName});
    if (filter.from.isValid())
        conditions.add(QStringLiteral("r.recorded_at >= ?"), {storedTime(filter.from)});
    // from is inclusive and until exclusive, so from one midnight until the next covers exactly
    // that day.
    if (filter.until.isValid())
        conditions.add(QStringLiteral("r.recorded_at < ?"), {storedTime(filter.until)});
    return conditions;
}

} // namespace vellorin
