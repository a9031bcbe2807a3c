#include "journal/JournalStatistics.h"

#include "journal/Journal.h"
#include "journal/SqlSteps.h"

namespace vellorin {

namespace {

// The positions of rune readings that a statistic counts.
SqlConditions countedPositions(const JournalFilter& filter) {
    SqlConditions conditions = conditionsOf(filter);
    conditions.add(QStringLiteral("r.deck_kind = 1 AND c.shown AND c.slot <= 78"
                                  " AND c.card BETWEEN 1 AND 25"));
    return conditions;
}

// The runes of a card set; all 25 for a set not known.
std::vector<int> runesOf(const QString& deck) {
    std::vector<int> runes;
    for (const QString& number : deck.split(u' ', Qt::SkipEmptyParts))
        if (const int card = number.toInt(); card >= 1 && card <= runeCardCount)
            runes.push_back(card);
    if (deck.isEmpty())
        for (int card = 1; card <= runeCardCount; ++card)
            runes.push_back(card);
    return runes;
}

// `count` positions of a card set, of which some always read upright, some always reversed
// and the rest as drawn (reversed half the time); each spread over the set's runes.
void addChance(RuneStatistics& statistics, const QString& deck, int alwaysUpright,
               int alwaysReversed, int count) {
    const std::vector<int> runes = runesOf(deck);
    if (runes.empty())
        return;
    const double asDrawn = count - alwaysUpright - alwaysReversed;
    const double share = 1.0 / static_cast<double>(runes.size());
    for (int card : runes) {
        statistics.runes[card].chanceUpright += share * (alwaysUpright + asDrawn / 2);
        statistics.runes[card].chanceReversed += share * (alwaysReversed + asDrawn / 2);
    }
}

// Both queries go through the positions reading by reading (the cards lie in the order of
// their readings, so both tables are read in order).
const QString positionsOfReadings =
    QStringLiteral(" FROM readings r CROSS JOIN reading_cards c ON c.reading_id = r.id");

void countDrawn(const QSqlDatabase& database, const JournalFilter& filter,
                RuneStatistics& statistics) {
    const SqlConditions conditions = countedPositions(filter);
    QSqlQuery counts =
        runSql(database,
               QStringLiteral("SELECT c.card, c.reads_reversed, count(*)") + positionsOfReadings +
                   conditions.where() + QStringLiteral(" GROUP BY c.card, c.reads_reversed"),
               conditions.values);
    while (counts.next()) {
        RuneCount& rune = statistics.runes[counts.value(0).toInt()];
        (counts.value(1).toBool() ? rune.reversed : rune.upright) += counts.value(2).toInt();
        statistics.runesDrawn += counts.value(2).toInt();
    }
}

// The positions by card set and rule, summed reading by reading first (in the order of
// the scan, without sorting every position), then by card set.
void addChances(const QSqlDatabase& database, const JournalFilter& filter,
                RuneStatistics& statistics) {
    const SqlConditions conditions = countedPositions(filter);
    QSqlQuery sets =
        runSql(database,
               QStringLiteral("SELECT deck, sum(upright), sum(reversed), sum(drawn) FROM"
                              " (SELECT r.deck AS deck, sum(c.rule = 1) AS upright,"
                              " sum(c.rule = 2) AS reversed, count(*) AS drawn") +
                   positionsOfReadings + conditions.where() +
                   QStringLiteral(" GROUP BY r.id) GROUP BY deck"),
               conditions.values);
    while (sets.next())
        addChance(statistics, sets.value(0).toString(), sets.value(1).toInt(),
                  sets.value(2).toInt(), sets.value(3).toInt());
}

} // namespace

RuneStatistics runeStatistics(const Journal& journal, const JournalFilter& filter) {
    RuneStatistics statistics;
    if (!journal.isOpen())
        return statistics;
    try {
        SqlConditions readings = conditionsOf(filter);
        readings.add(QStringLiteral("r.deck_kind = 1"));
        statistics.readings =
            sqlValue(journal.database(),
                     QStringLiteral("SELECT count(*) FROM readings r") + readings.where(),
                     readings.values)
                .toInt();
        countDrawn(journal.database(), filter, statistics);
        addChances(journal.database(), filter, statistics);
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        return {};
    }
    return statistics;
}

std::vector<CastingUse> castingsUsedMost(const Journal& journal, const JournalFilter& filter,
                                         int limit) {
    std::vector<CastingUse> uses;
    if (!journal.isOpen())
        return uses;
    SqlConditions conditions = conditionsOf(filter);
    conditions.values << limit;
    try {
        QSqlQuery found = runSql(journal.database(),
                                 QStringLiteral("SELECT r.casting_name, count(*) AS used"
                                                " FROM readings r") +
                                     conditions.where() +
                                     QStringLiteral(" GROUP BY r.casting_name"
                                                    " ORDER BY used DESC, r.casting_name LIMIT ?"),
                                 conditions.values);
        while (found.next())
            uses.push_back({found.value(0).toString(), found.value(1).toInt()});
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        uses.clear();
    }
    return uses;
}

} // namespace vellorin
