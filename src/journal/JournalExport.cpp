/*
 * Turns chosen journal readings into a CSV or JSON file. Each export fetches every id through
 * Journal::reading(), silently skipping ids that give none, builds the whole text in memory and
 * hands it to writeExport, which replaces the file and reports a failure. CSV rows come from
 * csvFields and are quoted by csvLine; JSON objects come from readingObject and cardObject, which
 * share slotLabel and keptSlots with the CSV card lines. A closed journal still yields a file
 * holding just the headings or an empty array.
 */
#include "journal/JournalExport.h"

#include "datafiles/FileMessages.h"
#include "journal/Journal.h"
#include "journal/ReadingRows.h"
#include "platform/WholeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace vellorin {

namespace {

// One heading per csvFields entry, in the same order; the two lists must change together.
const QStringList csvHeadings{QStringLiteral("番号"),
                              QStringLiteral("記録日時"),
                              QStringLiteral("日付"),
                              QStringLiteral("キャスティング番号"),
                              QStringLiteral("キャスティング"),
                              QStringLiteral("質問"),
                              QStringLiteral("カード"),
                              QStringLiteral("ノート"),
                              QStringLiteral("結果")};

// The three special slots get fixed labels; any other slot takes the label the result gives it.
QString slotLabel(const ResultEntry& result, int slot) {
    switch (slot) {
    case meaningCardSlot:
        return QStringLiteral("意味札");
    case significatorSlot:
        return QStringLiteral("象徴札");
    case keyCardSlot:
        return QStringLiteral("鍵札");
    default:
        return result.labels[slot];
    }
}

QString orientationWord(const ResultCard& card) {
    return isReadReversed(card) ? QStringLiteral("逆位置") : QStringLiteral("正位置");
}

// "label：name（orientation）" for each card the result shows, one a line.
QString cardLines(const JournalReading& reading) {
    QStringList lines;
    // keptSlots chooses the slots and showsSlot drops those the result does not show.
    for (int slot : keptSlots(reading.result))
        if (showsSlot(reading.result, slot)) {
            const ResultCard& card = reading.result.cards[slot];
            // Without a shown name the card number is written, so card 12 gives 12.
            const QString name = reading.shown[slot].name.isEmpty() ? QString::number(card.card)
                                                                    : reading.shown[slot].name;
            lines << slotLabel(reading.result, slot) + QStringLiteral("：") + name +
                         QStringLiteral("（") + orientationWord(card) + QStringLiteral("）");
        }
    // Several lines land in one CSV field; the quotes csvField adds keep them in one cell.
    return lines.join(u'\n');
}

QString csvField(const QString& text) {
    // Every field is quoted and inner quotes doubled: a"b becomes "a""b".
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << csvField(field);
    // Each record ends in CRLF, the line end CSV uses.
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QString timeText(const QDateTime& when) {
    return storedTime(when).toString();
}

QStringList csvFields(const JournalReading& reading) {
    // A casting slot of 0 or less leaves its field empty.
    return {QString::number(reading.id),
            timeText(reading.recordedAt),
            reading.result.dateText,
            reading.castingSlot > 0 ? QString::number(reading.castingSlot) : QString(),
            reading.result.castingName,
            reading.question,
            cardLines(reading),
            reading.notes,
            reading.outcome};
}

QJsonValue shownMeaningName(ShownMeaning shown) {
    switch (shown) {
    case ShownMeaning::Upright:
        return QStringLiteral("upright");
    case ShownMeaning::Reversed:
        return QStringLiteral("reversed");
    case ShownMeaning::Common:
        return QStringLiteral("common");
    case ShownMeaning::None:
        break;
    }
    // None, and any value outside the switch, become JSON null.
    return QJsonValue::Null;
}

QJsonObject cardObject(const JournalReading& reading, int slot) {
    const ResultEntry& result = reading.result;
    const ResultCard& card = result.cards[slot];
    const ShownCard& shown = reading.shown[slot];
    // result.disabled is read only for slots up to castingPositionCount; the special slots report
    // false.
    return {{QStringLiteral("slot"), slot},
            {QStringLiteral("label"), slotLabel(result, slot)},
            {QStringLiteral("disabled"), slot <= castingPositionCount && result.disabled[slot]},
            {QStringLiteral("shown"), showsSlot(result, slot)},
            {QStringLiteral("card"), card.card},
            {QStringLiteral("drawnReversed"), card.reversed},
            {QStringLiteral("orientationRule"), card.orientationRule},
            {QStringLiteral("placement"), card.horizontal},
            {QStringLiteral("readReversed"), isReadReversed(card)},
            {QStringLiteral("name"), shown.name},
            {QStringLiteral("meaningShown"), shownMeaningName(shown.shown)},
            {QStringLiteral("meaning"), shown.meaning}};
}

QJsonObject readingObject(const JournalReading& reading) {
    const ResultEntry& result = reading.result;
    // Unlike the CSV lines, every kept slot is listed, shown or not, with its shown flag.
    QJsonArray cards;
    for (int slot : keptSlots(result))
        cards << cardObject(reading, slot);
    QJsonArray deck;
    for (int card : reading.deck)
        deck << card;
    // An invalid recording time and a casting slot of 0 or less become null; deckKind 1 is written
    // as rune and every other value as tarot.
    return {{QStringLiteral("id"), reading.id},
            {QStringLiteral("recordedAt"), reading.recordedAt.isValid()
                                               ? QJsonValue(timeText(reading.recordedAt))
                                               : QJsonValue::Null},
            {QStringLiteral("dateText"), result.dateText},
            {QStringLiteral("castingSlot"),
             reading.castingSlot > 0 ? QJsonValue(reading.castingSlot) : QJsonValue::Null},
            {QStringLiteral("castingName"), result.castingName},
            {QStringLiteral("deckKind"),
             result.deckKind == 1 ? QStringLiteral("rune") : QStringLiteral("tarot")},
            {QStringLiteral("deck"), deck},
            {QStringLiteral("cardsUsed"), result.cardsUsed},
            {QStringLiteral("positionCount"), result.positionCount},
            {QStringLiteral("commonMeaning"), result.showCommonMeaning},
            {QStringLiteral("hasMeaningCard"), result.hasMeaningCard},
            {QStringLiteral("hasSignificator"), result.hasSignificator},
            {QStringLiteral("hasKeyCard"), result.hasKeyCard},
            {QStringLiteral("question"), reading.question},
            {QStringLiteral("notes"), reading.notes},
            {QStringLiteral("outcome"), reading.outcome},
            {QStringLiteral("cards"), cards}};
}

bool writeExport(const QString& path, const QByteArray& bytes) {
    // replaceWholeFile returns an error number only on failure.
    if (const std::optional<int> error = replaceWholeFile(path, bytes)) {
        reportWriteFailure(path, *error);
        return false;
    }
    return true;
}

} // namespace

bool exportReadingsAsCsv(const Journal& journal, const std::vector<qint64>& ids,
                         const QString& path) {
    // The heading line is written even when no id yields a reading.
    QString text = csvLine(csvHeadings);
    for (qint64 id : ids)
        if (const std::optional<JournalReading> reading = journal.reading(id))
            text += csvLine(csvFields(*reading));
    // The UTF-8 byte order mark goes in front of the encoded text.
    return writeExport(path, QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8());
}

bool exportReadingsAsJson(const Journal& journal, const std::vector<qint64>& ids,
                          const QString& path) {
    QJsonArray readings;
    for (qint64 id : ids)
        if (const std::optional<JournalReading> reading = journal.reading(id))
            readings << readingObject(*reading);
    // toJson writes indented JSON by default.
    return writeExport(path,
                       QJsonDocument(QJsonObject{{QStringLiteral("readings"), readings}}).toJson());
}

} // namespace vellorin
