/*
 * Keeps the journal and the history ring in step through named values in the journal_facts table.
 * bringInHistory copies the history's readings into the journal and records a history_brought_in
 * fact in the same transaction, and historyBroughtIn later checks for that fact.
 * markHistoryCleared stores the largest reading id as history_starts_after, and
 * newestHistoryResults leaves out every reading at or below that id. bringHistoryUpToDate writes
 * into the ring those of the journal's newest results it does not yet hold. Each function taking a
 * Journal returns early when the journal is not open and hands a SqlFailure to tellFailure instead
 * of letting it escape.
 */
#include "journal/JournalHistory.h"

#include "datafiles/HistoryRecord.h"
#include "journal/Journal.h"
#include "journal/ReadingRows.h"
#include "journal/SqlSteps.h"

#include <algorithm>

namespace vellorin {

namespace {

const QString broughtInFact = QStringLiteral("history_brought_in");
const QString startsAfterFact = QStringLiteral("history_starts_after");

// An upsert: setting a name that already has a value replaces it instead of failing on the primary
// key, so clearing the history twice keeps only the latest id.
void setFact(const QSqlDatabase& database, const QString& name, const QVariant& value) {
    runSql(database,
           QStringLiteral("INSERT INTO journal_facts(name, value) VALUES (?, ?)"
                          " ON CONFLICT(name) DO UPDATE SET value = excluded.value"),
           {name, value});
}

// Visits all historySlotCount slots through historySlot; slots for which readHistoryRecord gives
// nothing are skipped, so fewer results may come back.
std::vector<ResultEntry> resultsOfRing(const HistoryRing& ring) {
    std::vector<ResultEntry> results;
    for (int back = 0; back < historySlotCount; ++back)
        if (auto result = readHistoryRecord(ring.historyRecords[historySlot(ring, back)]))
            results.push_back(std::move(*result));
    return results;
}

} // namespace

bool historyBroughtIn(const Journal& journal) {
    if (!journal.isOpen())
        return false;
    try {
        // The stored time itself is not looked at; only whether a non-null value came back.
        return !sqlValue(journal.database(),
                         QStringLiteral("SELECT value FROM journal_facts WHERE name = ?"),
                         {broughtInFact})
                    .isNull();
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        return false;
    }
}

void bringInHistory(Journal& journal, const std::vector<JournalReading>& oldestFirst) {
    if (!journal.isOpen())
        return;
    try {
        SqlTransaction transaction(journal.database());
        for (const JournalReading& reading : oldestFirst)
            insertReading(journal.database(), reading);
        setFact(journal.database(), broughtInFact, storedTime(QDateTime::currentDateTimeUtc()));
        transaction.commit();
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
    }
}

void markHistoryCleared(Journal& journal) {
    if (!journal.isOpen())
        return;
    try {
        SqlTransaction transaction(journal.database());
        // coalesce gives 0 for an empty readings table, and AUTOINCREMENT ids only grow, so every
        // reading recorded after this call lies above the stored id.
        setFact(journal.database(), startsAfterFact,
                sqlValue(journal.database(),
                         QStringLiteral("SELECT coalesce(max(id), 0) FROM readings")));
        transaction.commit();
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
    }
}

std::vector<ResultEntry> newestHistoryResults(const Journal& journal, int count) {
    std::vector<ResultEntry> results;
    if (!journal.isOpen())
        return results;
    try {
        // The fact is kept as text, hence the CAST; with no fact every reading counts. With a
        // stored 40 and count 11, this selects the 11 largest ids above 40, newest first.
        QSqlQuery newest = runSql(
            journal.database(),
            QStringLiteral(
                "SELECT id FROM readings WHERE id > coalesce((SELECT CAST(value AS INTEGER) FROM"
                " journal_facts WHERE name = ?), 0) ORDER BY id DESC LIMIT ?"),
            {startsAfterFact, count});
        std::vector<qint64> ids;
        while (newest.next())
            ids.push_back(newest.value(0).toLongLong());
        for (qint64 id : ids)
            if (std::optional<JournalReading> reading = selectReading(journal.database(), id))
                results.push_back(std::move(reading->result));
    } catch (const SqlFailure& failure) {
        journal.tellFailure(failure.error);
        // A failure part way leaves no partial list: the caller gets an empty one.
        results.clear();
    }
    return results;
}

bool bringHistoryUpToDate(HistoryRing& ring, const std::vector<ResultEntry>& newestFirst) {
    const std::vector<ResultEntry> held = resultsOfRing(ring);
    // The first journal result the ring already holds; everything before it in newestFirst is
    // newer than the ring. If none is held, this is end and every result is added.
    const auto newestHeld =
        std::find_if(newestFirst.begin(), newestFirst.end(), [&](const ResultEntry& result) {
            return std::find(held.begin(), held.end(), result) != held.end();
        });
    // Also the case for an empty newestFirst, where begin equals end.
    if (newestHeld == newestFirst.begin())
        return false;
    // The reverse iterator starts just before newestHeld and moves toward the newest, so the
    // oldest missing result is added first. E.g. newestFirst C, B, A with A held: B is added, then
    // C.
    for (auto result = std::make_reverse_iterator(newestHeld); result != newestFirst.rend();
         ++result)
        addToHistory(ring, historyRecordText(*result));
    return true;
}

} // namespace vellorin
