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

const QString positionsOfReadings =
    QStringLiteral(" FROM reading_cards c JOIN readings r ON r.id = c.reading_id");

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

// The chance of reading upright under an orientation rule (1 always upright, 2 always
// reversed, any other as drawn).
double uprightChance(int rule) {
    return rule == 1 ? 1.0 : rule == 2 ? 0.0 : 0.5;
}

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

void addChance(const QSqlDatabase& database, const JournalFilter& filter,
               RuneStatistics& statistics) {
    const SqlConditions conditions = countedPositions(filter);
    QSqlQuery groups =
        runSql(database,
               QStringLiteral("SELECT r.deck, c.rule, count(*)") + positionsOfReadings +
                   conditions.where() + QStringLiteral(" GROUP BY r.deck, c.rule"),
               conditions.values);
    while (groups.next()) {
        const std::vector<int> runes = runesOf(groups.value(0).toString());
        if (runes.empty())
            continue;
        const double each = groups.value(2).toDouble() / static_cast<double>(runes.size());
        const double upright = uprightChance(groups.value(1).toInt());
        for (int card : runes) {
            statistics.runes[card].chanceUpright += each * upright;
            statistics.runes[card].chanceReversed += each * (1.0 - upright);
        }
    }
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
        addChance(journal.database(), filter, statistics);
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
