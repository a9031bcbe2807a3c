/*
 * Builds the field table of a history record, whose layout depends on the record's own position
 * count. Reading therefore takes two passes. The fixed head fields give positionCount, and then
 * the full table for that count is read over the same scanned fields. Writing builds the table
 * from the entry's count and brackets its fields in table order.
 */
#include "datafiles/HistoryRecord.h"

#include "datafiles/CastingFile.h"

#include <algorithm>

namespace vellorin {

namespace {

using E = ResultEntry;

// A run of fields bound by a function: positions and cards interleave several members.
FieldRun<E> fields(int first, int count, QString name, std::function<FieldRef(E&, int)> at) {
    FieldRun<E> run;
    run.firstField = first;
    run.count = count;
    run.name = std::move(name);
    run.at = std::move(at);
    return run;
}

// Card number, orientation rule, reversed flag and placement of a table slot.
FieldRef cardField(ResultCard& card, int offset) {
    // Offsets 0..3 follow the order card, rule, reversed, placement, which every card run uses.
    switch (offset) {
    case 0:
        return &card.card;
    case 1:
        return &card.orientationRule;
    case 2:
        return &card.reversed;
    default:
        return &card.horizontal;
    }
}

FieldRun<E> cardFields(int first, QString name, int slot) {
    return fields(first, 4, std::move(name),
                  [slot](E& e, int offset) { return cardField(e.cards[slot], offset); });
}

// The fields before the positions; the position count says how many follow.
FieldTable<E> headTable() {
    FieldTable<E> t;
    t.push_back(field(0, "dateText", &E::dateText));
    t.push_back(field(1, "castingName", &E::castingName));
    t.push_back(field(2, "cardsUsed", &E::cardsUsed));
    t.push_back(field(3, "positionCount", &E::positionCount).within(positionNumberRange));
    t.push_back(field(4, "hasMeaningCard", &E::hasMeaningCard));
    return t;
}

} // namespace

FieldTable<ResultEntry> historyFieldTable(int positionCount) {
    // Clamping keeps the position indexes into labels, disabled and cards in range, whatever count
    // the entry holds.
    const int positions = std::clamp(positionCount, 0, castingPositionCount);
    FieldTable<E> t = headTable();
    t.push_back(fields(5, 6 * positions, "positions", [](E& e, int offset) -> FieldRef {
        // Positions start at 1: offsets 0..5 are position 1 and offsets 6..11 are position 2.
        // Within a position, offset % 6 of 2..5 maps to card offsets 0..3. For example, offset 9
        // is position 2, and 9 % 6 = 3 gives card offset 1, the orientation rule.
        const int position = 1 + offset / 6;
        switch (offset % 6) {
        case 0:
            return &e.labels[position];
        case 1:
            return &e.disabled[position];
        default:
            return cardField(e.cards[position], offset % 6 - 2);
        }
    }));
    // With 3 positions the position fields run from 5 to 22, so b is 23 and the meaning card takes
    // fields 23..26.
    const int b = 5 + 6 * positions;
    t.push_back(cardFields(b, "meaningCard", meaningCardSlot).thenLineBreak());
    t.push_back(field(b + 4, "showCommonMeaning", &E::showCommonMeaning));
    t.push_back(field(b + 5, "deckKind", &E::deckKind));
    t.push_back(fields(b + 6, 2, "recordedCounts", [](E& e, int offset) -> FieldRef {
        return offset == 0 ? &e.recordedCounts.upright : &e.recordedCounts.reversed;
    }));
    t.push_back(cardFields(b + 8, "significator", significatorSlot));
    t.push_back(field(b + 12, "hasSignificator", &E::hasSignificator));
    t.push_back(cardFields(b + 13, "keyCard", keyCardSlot));
    t.push_back(field(b + 17, "hasKeyCard", &E::hasKeyCard));
    return t;
}

QString historyRecordText(const ResultEntry& entry) {
    return bracketedFields(historyFieldTable(entry.positionCount), entry);
}

std::optional<ResultEntry> readHistoryRecord(const QString& record) {
    if (record.isEmpty())
        return std::nullopt;
    const RecordFields scanned = parseRecordText(record);
    ResultEntry entry;
    // This head pass alone fixes positionCount, brought into its range, before the full table can
    // be sized. The second pass reads the head fields again, to the same values.
    readFields(headTable(), scanned, entry);
    readFields(historyFieldTable(entry.positionCount), scanned, entry);
    return entry;
}

} // namespace vellorin
