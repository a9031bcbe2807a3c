#include "journal/JournalSearch.h"

#include "journal/Journal.h"
#include "journal/SqlSteps.h"

#include <QHash>

namespace vellorin {

namespace {

// FTS5's trigram tokenizer finds only words of three characters or more; shorter ones (a
// Japanese word is often two) are looked for with LIKE, over the readings' own texts and the
// few distinct texts their results show.
constexpr int shortestIndexedWord = 3;

// The readings whose shown cards use one of `texts` as label, name or meaning.
QString readingsShowing(const QString& texts) {
    QString union_;
    for (const char* column : {"label_id", "name_id", "meaning_id"}) {
        if (!union_.isEmpty())
            union_ += QStringLiteral(" UNION ");
        union_ += QStringLiteral("SELECT reading_id FROM reading_cards WHERE shown AND %1 IN (%2)")
                      .arg(QLatin1String(column), texts);
    }
    return QStringLiteral("r.id IN (") + union_ + u')';
}

void addIndexedWord(SqlConditions& conditions, const QString& word) {
    // A phrase in double quotes matches the word as written, whatever its characters.
    const QString phrase = u'"' + QString(word).replace(u'"', QStringLiteral("\"\"")) + u'"';
    conditions.add(
        QStringLiteral(
            "(r.id IN (SELECT rowid FROM reading_words WHERE reading_words MATCH ?) OR ") +
            readingsShowing(
                QStringLiteral("SELECT rowid FROM text_words WHERE text_words MATCH ?")) +
            u')',
        {phrase, phrase, phrase, phrase});
}

void addShortWord(SqlConditions& conditions, const QString& word) {
    QString pattern = word;
    pattern.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    pattern = u'%' + pattern + u'%';
    QString readingTexts;
    for (const char* column : {"casting_name", "question", "notes", "outcome"})
        readingTexts += QStringLiteral("r.%1 LIKE ? ESCAPE '\\' OR ").arg(QLatin1String(column));
    conditions.add(u'(' + readingTexts +
                       readingsShowing(QStringLiteral(
                           "SELECT id FROM shown_texts WHERE text LIKE ? ESCAPE '\\'")) +
                       u')',
                   {pattern, pattern, pattern, pattern, pattern, pattern, pattern});
}

SqlConditions conditionsOf(const JournalQuery& query) {
    SqlConditions conditions = conditionsOf(query.filter);
    for (const QString& word : query.words.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (word.toUcs4().size() >= shortestIndexedWord)
            addIndexedWord(conditions, word);
        else
            addShortWord(conditions, word);
    }
    if (query.rune > 0) {
        QString card = QStringLiteral("SELECT 1 FROM reading_cards c WHERE c.reading_id = r.id"
                                      " AND c.shown AND c.card = ?");
        QVariantList values{query.rune};
        if (query.reversed) {
            card += QStringLiteral(" AND c.reads_reversed = ?");
            values << *query.reversed;
        }
        conditions.add(QStringLiteral("r.deck_kind = 1 AND EXISTS (") + card + u')', values);
    }
    return conditions;
}

JournalRow rowOf(const QSqlQuery& query) {
    JournalRow row;
    row.id = query.value(0).toLongLong();
    if (!query.value(1).isNull())
        row.recordedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    row.dateText = query.value(2).toString();
    row.castingSlot = query.value(3).toInt();
    row.castingName = query.value(4).toString();
    row.deckKind = query.value(5).toInt();
    row.question = query.value(6).toString();
    row.hasNotes = query.value(7).toBool();
    row.hasOutcome = query.value(8).toBool();
    return row;
}

void addCards(const QSqlDatabase& database, std::vector<JournalRow>& rows) {
    if (rows.empty())
        return;
    QHash<qint64, JournalRow*> byId;
    QStringList placeholders;
    QVariantList ids;
    for (JournalRow& row : rows) {
        byId.insert(row.id, &row);
        placeholders << QStringLiteral("?");
        ids << row.id;
    }
    QSqlQuery cards =
        runSql(database,
               QStringLiteral("SELECT reading_id, slot, card, reads_reversed"
                              " FROM reading_cards WHERE shown AND reading_id IN (") +
                   placeholders.join(u',') + QStringLiteral(") ORDER BY reading_id, slot"),
               ids);
    while (cards.next())
        byId.value(cards.value(0).toLongLong())
            ->cards.push_back(
                {cards.value(1).toInt(), cards.value(2).toInt(), cards.value(3).toBool()});
}

} // namespace

std::vector<JournalRow> findReadings(const Journal& journal, const JournalQuery& query) {
    if (!journal.isOpen())
        return {};
    SqlConditions conditions = conditionsOf(query);
    conditions.values << query.limit << query.offset;
    try {
        QSqlQuery found =
            runSql(journal.database(),
                   QStringLiteral(
                       "SELECT r.id, r.recorded_at, r.date_text, r.casting_slot, r.casting_name,"
                       " r.deck_kind, r.question, r.notes <> '', r.outcome <> ''"
                       " FROM readings r") +
                       conditions.where() + QStringLiteral(" ORDER BY r.id DESC LIMIT ? OFFSET ?"),
                   conditions.values);
        std::vector<JournalRow> rows;
        while (found.next())
            rows.push_back(rowOf(found));
        addCards(journal.database(), rows);
        return rows;
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        return {};
    }
}

int countReadings(const Journal& journal, const JournalQuery& query) {
    if (!journal.isOpen())
        return 0;
    const SqlConditions conditions = conditionsOf(query);
    try {
        return sqlValue(journal.database(),
                        QStringLiteral("SELECT count(*) FROM readings r") + conditions.where(),
                        conditions.values)
            .toInt();
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        return 0;
    }
}

} // namespace vellorin
