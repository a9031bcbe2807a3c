/*
 * Writes a journal reading as database rows and reads it back. insertReading puts the reading's
 * own fields into one readings row, then insertCards adds one reading_cards row for each slot
 * keptSlots gives, with every shown text stored once in shown_texts and referred to by id.
 * selectReading goes the other way: it reads the readings row, then the card rows with their texts
 * joined back in. Each statement goes through runSql, which throws on failure, so the caller's
 * transaction ends up holding either all of a reading's rows or none. Decks and times become text
 * through deckText and storedTime, and deckOf and timeOfStored parse them back.
 */
#include "journal/ReadingRows.h"

#include "journal/SqlSteps.h"

#include <QHash>
#include <QStringList>

namespace vellorin {

namespace {

// Ids of the shown texts a reading uses, looked up or added once each.
class ShownTextIds {
public:
    // A ShownTextIds lives for one insertCards call, so a text that appears in several slots of
    // the same reading costs one lookup or insert.
    explicit ShownTextIds(const QSqlDatabase& database) : database(database) {}

    // Null for an empty text.
    QVariant idOf(const QString& text) {
        // An empty text gets no row. The null QVariant binds as NULL, the LEFT JOIN in readCards
        // then gives a null text, and toString reads that back as an empty QString.
        if (text.isEmpty())
            return {};
        if (const auto known = ids.constFind(text); known != ids.constEnd())
            return *known;
        // Looking the text up first lets readings share one row per text. A new row is added only
        // when no row matches, and its id comes from lastInsertId.
        QVariant id =
            sqlValue(database, QStringLiteral("SELECT id FROM shown_texts WHERE text = ?"), {text});
        if (id.isNull())
            id =
                runSql(database, QStringLiteral("INSERT INTO shown_texts(text) VALUES (?)"), {text})
                    .lastInsertId();
        // The id is cached whether it was found or newly inserted.
        ids.insert(text, id);
        return id;
    }

private:
    QSqlDatabase database;
    QHash<QString, QVariant> ids;
};

// Cards are joined with single spaces, so the deck {3, 17, 25} is stored as "3 17 25". An empty
// deck is stored as NULL.
QVariant deckText(const std::vector<int>& deck) {
    if (deck.empty())
        return {};
    QStringList numbers;
    for (int card : deck)
        numbers << QString::number(card);
    return numbers.join(u' ');
}

// SkipEmptyParts makes a NULL or empty text give an empty deck, which matches what deckText
// writes. A piece that is not a number reads as 0 through toInt.
std::vector<int> deckOf(const QVariant& text) {
    std::vector<int> deck;
    for (const QString& number : text.toString().split(u' ', Qt::SkipEmptyParts))
        deck.push_back(number.toInt());
    return deck;
}

// A slot of zero or less is stored as NULL, and selectReading's toInt turns that NULL back into 0.
QVariant slotValue(int castingSlot) {
    return castingSlot > 0 ? QVariant(castingSlot) : QVariant();
}

void insertCards(const QSqlDatabase& database, qint64 id, const JournalReading& reading) {
    ShownTextIds texts(database);
    const ResultEntry& result = reading.result;
    for (int slot : keptSlots(result)) {
        const ResultCard& card = result.cards[slot];
        const ShownCard& shown = reading.shown[slot];
        // Only slots up to castingPositionCount carry a label and a disabled flag. Higher slots
        // get a NULL label id and false.
        const bool isPosition = slot <= castingPositionCount;
        runSql(database,
               QStringLiteral("INSERT INTO reading_cards(reading_id, slot, label_id, disabled,"
                              " card, reversed, rule, placement, reads_reversed, shown, name_id,"
                              " shown_meaning, meaning_id)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, slot, texts.idOf(isPosition ? result.labels[slot] : QString()),
                isPosition && result.disabled[slot], card.card, card.reversed, card.orientationRule,
                card.horizontal, isReadReversed(card), showsSlot(result, slot),
                texts.idOf(shown.name), static_cast<int>(shown.shown), texts.idOf(shown.meaning)});
    }
}

// Only slots that have a row are filled; other slots keep the defaults of the JournalReading
// passed in. Each row names its own slot, so row order does not matter.
void readCards(const QSqlDatabase& database, qint64 id, JournalReading& reading) {
    QSqlQuery cards =
        runSql(database,
               QStringLiteral("SELECT c.slot, label.text, c.disabled, c.card, c.reversed, c.rule,"
                              " c.placement, name.text, c.shown_meaning, meaning.text"
                              " FROM reading_cards c"
                              " LEFT JOIN shown_texts label ON label.id = c.label_id"
                              " LEFT JOIN shown_texts name ON name.id = c.name_id"
                              " LEFT JOIN shown_texts meaning ON meaning.id = c.meaning_id"
                              " WHERE c.reading_id = ?"),
               {id});
    ResultEntry& result = reading.result;
    while (cards.next()) {
        const int slot = cards.value(0).toInt();
        // A slot number outside 1..tableSlotCount is skipped rather than used to index
        // result.cards or reading.shown.
        if (slot < 1 || slot > tableSlotCount)
            continue;
        // This matches insertCards: labels and disabled flags are read only for position slots.
        if (slot <= castingPositionCount) {
            result.labels[slot] = cards.value(1).toString();
            result.disabled[slot] = cards.value(2).toBool();
        }
        // The column numbers follow the SELECT above, so a column added there must be read at its
        // new index here.
        result.cards[slot] = {cards.value(3).toInt(), cards.value(4).toBool(),
                              cards.value(5).toInt(), cards.value(6).toInt()};
        reading.shown[slot] = {cards.value(7).toString(),
                               static_cast<ShownMeaning>(cards.value(8).toInt()),
                               cards.value(9).toString()};
    }
}

} // namespace

// An invalid time is stored as NULL, and timeOfStored turns NULL into an invalid QDateTime, so
// both valid and invalid times survive the round trip.
QVariant storedTime(const QDateTime& when) {
    return when.isValid() ? QVariant(when.toUTC().toString(Qt::ISODateWithMs)) : QVariant();
}

QDateTime timeOfStored(const QVariant& stored) {
    return stored.isNull() ? QDateTime()
                           : QDateTime::fromString(stored.toString(), Qt::ISODateWithMs);
}

// The readings row must come first because its lastInsertId is the reading_id that every card row
// refers to.
qint64 insertReading(const QSqlDatabase& database, const JournalReading& reading) {
    const ResultEntry& result = reading.result;
    const qint64 id =
        runSql(database,
               QStringLiteral("INSERT INTO readings(recorded_at, date_text, casting_slot,"
                              " casting_name, deck_kind, deck, cards_used, position_count,"
                              " has_meaning_card, has_significator, has_key_card, common_meaning,"
                              " recorded_upright, recorded_reversed, question, notes, outcome)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {storedTime(reading.recordedAt), textValue(result.dateText),
                slotValue(reading.castingSlot), textValue(result.castingName), result.deckKind,
                deckText(reading.deck), result.cardsUsed, result.positionCount,
                result.hasMeaningCard, result.hasSignificator, result.hasKeyCard,
                result.showCommonMeaning, result.recordedCounts.upright,
                result.recordedCounts.reversed, textValue(reading.question),
                textValue(reading.notes), textValue(reading.outcome)})
            .lastInsertId()
            .toLongLong();
    // Card rows are written with the same database handle, so they belong to the caller's
    // transaction.
    insertCards(database, id, reading);
    return id;
}

std::optional<JournalReading> selectReading(const QSqlDatabase& database, qint64 id) {
    QSqlQuery row = runSql(
        database,
        QStringLiteral("SELECT recorded_at, date_text, casting_slot, casting_name, deck_kind,"
                       " deck, cards_used, position_count, has_meaning_card, has_significator,"
                       " has_key_card, common_meaning, recorded_upright, recorded_reversed,"
                       " question, notes, outcome FROM readings WHERE id = ?"),
        {id});
    // If no readings row has this id, the result is nullopt and no card query is run.
    if (!row.next())
        return std::nullopt;
    JournalReading reading;
    reading.id = id;
    reading.recordedAt = timeOfStored(row.value(0));
    // A NULL casting_slot reads as 0 here, the value slotValue stored as NULL.
    reading.castingSlot = row.value(2).toInt();
    reading.deck = deckOf(row.value(5));
    // Column indexes follow the SELECT's column order: 14, 15 and 16 are question, notes and
    // outcome.
    reading.question = row.value(14).toString();
    reading.notes = row.value(15).toString();
    reading.outcome = row.value(16).toString();
    ResultEntry& result = reading.result;
    result.dateText = row.value(1).toString();
    result.castingName = row.value(3).toString();
    result.deckKind = row.value(4).toInt();
    result.cardsUsed = row.value(6).toInt();
    result.positionCount = row.value(7).toInt();
    result.hasMeaningCard = row.value(8).toBool();
    result.hasSignificator = row.value(9).toBool();
    result.hasKeyCard = row.value(10).toBool();
    result.showCommonMeaning = row.value(11).toBool();
    result.recordedCounts = {row.value(12).toInt(), row.value(13).toInt()};
    readCards(database, id, reading);
    return reading;
}

} // namespace vellorin
