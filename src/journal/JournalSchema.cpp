#include "journal/JournalSchema.h"

#include "journal/SqlSteps.h"

#include <QStringList>

#include <vector>

namespace vellorin {

namespace {

// Version 1. Texts that many readings share (labels, card names, meanings) are kept once in
// shown_texts; the words of readings and of those texts are found through two FTS5 indexes
// with the trigram tokenizer, kept in step by triggers.
const QStringList versionOne{
    QStringLiteral("CREATE TABLE journal_facts (name TEXT PRIMARY KEY, value TEXT NOT NULL)"
                   " WITHOUT ROWID"),
    QStringLiteral("CREATE TABLE shown_texts (id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE)"),
    QStringLiteral("CREATE TABLE readings ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " recorded_at TEXT,"
                   " date_text TEXT NOT NULL,"
                   " casting_slot INTEGER,"
                   " casting_name TEXT NOT NULL,"
                   " deck_kind INTEGER NOT NULL,"
                   " deck TEXT,"
                   " cards_used INTEGER NOT NULL,"
                   " position_count INTEGER NOT NULL,"
                   " has_meaning_card INTEGER NOT NULL,"
                   " has_significator INTEGER NOT NULL,"
                   " has_key_card INTEGER NOT NULL,"
                   " common_meaning INTEGER NOT NULL,"
                   " recorded_upright INTEGER NOT NULL,"
                   " recorded_reversed INTEGER NOT NULL,"
                   " question TEXT NOT NULL DEFAULT '',"
                   " notes TEXT NOT NULL DEFAULT '',"
                   " outcome TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX readings_by_time ON readings(recorded_at)"),
    QStringLiteral("CREATE INDEX readings_by_casting ON readings(casting_name)"),
    QStringLiteral("CREATE TABLE reading_cards ("
                   " reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
                   " slot INTEGER NOT NULL,"
                   " label_id INTEGER REFERENCES shown_texts(id),"
                   " disabled INTEGER NOT NULL,"
                   " card INTEGER NOT NULL,"
                   " reversed INTEGER NOT NULL,"
                   " rule INTEGER NOT NULL,"
                   " placement INTEGER NOT NULL,"
                   " reads_reversed INTEGER NOT NULL,"
                   " shown INTEGER NOT NULL,"
                   " name_id INTEGER REFERENCES shown_texts(id),"
                   " shown_meaning INTEGER NOT NULL,"
                   " meaning_id INTEGER REFERENCES shown_texts(id),"
                   " PRIMARY KEY (reading_id, slot)) WITHOUT ROWID"),
    QStringLiteral("CREATE INDEX cards_by_rune ON reading_cards(card, reads_reversed) WHERE shown"),
    QStringLiteral("CREATE INDEX cards_by_label ON reading_cards(label_id) WHERE shown"),
    QStringLiteral("CREATE INDEX cards_by_name ON reading_cards(name_id) WHERE shown"),
    QStringLiteral("CREATE INDEX cards_by_meaning ON reading_cards(meaning_id) WHERE shown"),
    QStringLiteral("CREATE VIRTUAL TABLE reading_words USING fts5(casting_name, question, notes,"
                   " outcome, content='readings', content_rowid='id', tokenize='trigram')"),
    QStringLiteral("CREATE TRIGGER reading_added AFTER INSERT ON readings BEGIN"
                   " INSERT INTO reading_words(rowid, casting_name, question, notes, outcome)"
                   " VALUES (new.id, new.casting_name, new.question, new.notes, new.outcome);"
                   " END"),
    QStringLiteral("CREATE TRIGGER reading_removed AFTER DELETE ON readings BEGIN"
                   " INSERT INTO reading_words(reading_words, rowid, casting_name, question,"
                   " notes, outcome) VALUES ('delete', old.id, old.casting_name, old.question,"
                   " old.notes, old.outcome);"
                   " END"),
    QStringLiteral(
        "CREATE TRIGGER reading_changed AFTER UPDATE OF casting_name, question, notes, outcome"
        " ON readings BEGIN"
        " INSERT INTO reading_words(reading_words, rowid, casting_name, question,"
        " notes, outcome) VALUES ('delete', old.id, old.casting_name, old.question,"
        " old.notes, old.outcome);"
        " INSERT INTO reading_words(rowid, casting_name, question, notes, outcome)"
        " VALUES (new.id, new.casting_name, new.question, new.notes, new.outcome);"
        " END"),
    QStringLiteral("CREATE VIRTUAL TABLE text_words USING fts5(text, content='shown_texts',"
                   " content_rowid='id', tokenize='trigram')"),
    QStringLiteral("CREATE TRIGGER text_added AFTER INSERT ON shown_texts BEGIN"
                   " INSERT INTO text_words(rowid, text) VALUES (new.id, new.text);"
                   " END"),
};

// Step n turns version n into version n + 1.
const std::vector<QStringList> migrationSteps{versionOne};

} // namespace

// version is a copy counted up by the loop; a value already at or above journalSchemaVersion runs
// no step and changes nothing.
void migrateJournal(const QSqlDatabase& database, int version) {
    // Each pass runs migrationSteps[version], so the vector holds one step for each version below
    // journalSchemaVersion; with version 1 that is versionOne alone.
    for (; version < journalSchemaVersion; ++version) {
        // A SqlFailure thrown by any statement leaves the loop before commit, so no later step
        // runs and the version is not raised for this one.
        SqlTransaction transaction(database);
        for (const QString& statement : migrationSteps[version])
            runSql(database, statement);
        // The application id is set only with the first step, when the database starts empty; it
        // marks the file as a journal, and later steps leave it as it is.
        if (version == 0)
            runSql(database,
                   QStringLiteral("PRAGMA application_id = %1").arg(journalApplicationId));
        runSql(database, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        // The step's tables and its new version become durable together, before the next step
        // begins.
        transaction.commit();
    }
}

} // namespace vellorin
