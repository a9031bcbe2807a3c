#include "journal/JournalSearch.h"

#include "journal/Journal.h"
#include "journal/ReadingRows.h"
#include "journal/SqlSteps.h"

#include <QHash>

namespace vellorin {

namespace {

// FTS5's trigram tokenizer finds only words of three characters or more; shorter ones (a
// Japanese word is often two) are looked for with LIKE, over the readings' own texts and the
// few distinct texts their results show.
constexpr int shortestIndexedWord = 3;

// The readings whose own texts hold a word (`readingTexts`, a SELECT of their ids) or whose
// shown cards use one of the shown texts that do (`shownTexts`, a SELECT of their ids) as
// label, name or meaning.
QString readingsHolding(const QString& readingTexts, const QString& shownTexts) {
    QString union_ = readingTexts;
    for (const char* column : {"label_id", "name_id", "meaning_id"})
        union_ += QStringLiteral(" UNION SELECT reading_id FROM reading_cards WHERE shown AND"
                                 " %1 IN (%2)")
                      .arg(QLatin1String(column), shownTexts);
    return QStringLiteral("r.id IN (") + union_ + u')';
}

void addIndexedWord(SqlConditions& conditions, const QString& word) {
    // A phrase in double quotes matches the word as written, whatever its characters.
    const QString phrase = u'"' + QString(word).replace(u'"', QStringLiteral("\"\"")) + u'"';
    conditions.add(
        readingsHolding(
            QStringLiteral("SELECT rowid FROM reading_words WHERE reading_words MATCH ?"),
            QStringLiteral("SELECT rowid FROM text_words WHERE text_words MATCH ?")),
        {phrase, phrase, phrase, phrase});
}

void addShortWord(SqlConditions& conditions, const QString& word) {
    QString pattern = word;
    pattern.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    pattern = u'%' + pattern + u'%';
    QStringList readingTexts;
    for (const char* column : {"casting_name", "question", "notes", "outcome"})
        readingTexts << QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(column));
    conditions.add(
        readingsHolding(QStringLiteral("SELECT id FROM readings WHERE ") +
                            readingTexts.join(QStringLiteral(" OR ")),
                        QStringLiteral("SELECT id FROM shown_texts WHERE text LIKE ? ESCAPE '\\'")),
        QVariantList(7, pattern));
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
        QString cards =
            QStringLiteral("SELECT reading_id FROM reading_cards WHERE shown AND card = ?");
        QVariantList values{query.rune};
        if (query.reversed) {
            cards += QStringLiteral(" AND reads_reversed = ?");
            values << *query.reversed;
        }
        conditions.add(QStringLiteral("r.deck_kind = 1 AND r.id IN (") + cards + u')', values);
    }
    return conditions;
}

// "?,?,…" for each id, and the ids as values.
std::pair<QString, QVariantList> idList(const std::vector<qint64>& ids) {
    QStringList placeholders;
    QVariantList values;
    for (qint64 id : ids) {
        placeholders << QStringLiteral("?");
        values << id;
    }
    return {placeholders.join(u','), values};
}

JournalRow rowOf(const QSqlQuery& query) {
    JournalRow row;
    row.id = query.value(0).toLongLong();
    row.recordedAt = timeOfStored(query.value(1));
    row.dateText = query.value(2).toString();
    row.castingSlot = query.value(3).toInt();
    row.castingName = query.value(4).toString();
    row.deckKind = query.value(5).toInt();
    row.question = query.value(6).toString();
    row.hasNotes = query.value(7).toBool();
    row.hasOutcome = query.value(8).toBool();
    return row;
}

// The lines of the readings `ids`, newest first, with the cards their results show.
std::vector<JournalRow> rowsOf(const QSqlDatabase& database, const std::vector<qint64>& ids) {
    std::vector<JournalRow> rows;
    if (ids.empty())
        return rows;
    const auto [placeholders, values] = idList(ids);
    QSqlQuery found = runSql(
        database,
        QStringLiteral("SELECT id, recorded_at, date_text, casting_slot, casting_name, deck_kind,"
                       " question, notes <> '', outcome <> '' FROM readings WHERE id IN (") +
            placeholders + QStringLiteral(") ORDER BY id DESC"),
        values);
    QHash<qint64, std::size_t> places;
    while (found.next()) {
        rows.push_back(rowOf(found));
        places.insert(rows.back().id, rows.size() - 1);
    }
    QSqlQuery cards = runSql(database,
                             QStringLiteral("SELECT reading_id, slot, card, reads_reversed"
                                            " FROM reading_cards WHERE shown AND reading_id IN (") +
                                 placeholders + QStringLiteral(") ORDER BY reading_id, slot"),
                             values);
    while (cards.next())
        rows[places.value(cards.value(0).toLongLong())].cards.push_back(
            {cards.value(1).toInt(), cards.value(2).toInt(), cards.value(3).toBool()});
    return rows;
}

} // namespace

// The matching ids are found once, with their count over all pages (the window function
// keeps only ids, so a count of every reading costs little); the page's lines follow.
JournalPage findReadings(const Journal& journal, const JournalQuery& query) {
    if (!journal.isOpen())
        return {};
    SqlConditions conditions = conditionsOf(query);
    conditions.values << query.limit << query.offset;
    try {
        QSqlQuery found =
            runSql(journal.database(),
                   QStringLiteral("SELECT r.id, count(*) OVER () FROM readings r") +
                       conditions.where() + QStringLiteral(" ORDER BY r.id DESC LIMIT ? OFFSET ?"),
                   conditions.values);
        JournalPage page;
        std::vector<qint64> ids;
        while (found.next()) {
            ids.push_back(found.value(0).toLongLong());
            page.total = found.value(1).toInt();
        }
        // A page past the last has no row to tell the count.
        if (ids.empty() && query.offset > 0)
            page.total =
                findReadings(journal, {query.filter, query.words, query.rune, query.reversed, 1, 0})
                    .total;
        page.rows = rowsOf(journal.database(), ids);
        return page;
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        return {};
    }
}

} // namespace vellorin
