/*
 * Reads a history record's bracketed fields back into a result entry by their fixed positions. It
 * also counts the upright and reversed cards of the positions that are not disabled. The layout is
 * the one historyRecordOf writes: five leading fields, then six per position, then the meaning
 * card, the display and deck fields, the stored counts and two more special cards, each with its
 * flag.
 */
#include "results/ResultEntry.h"

#include "datafiles/CastingDefinition.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/RecordText.h"

#include <algorithm>

namespace vellorin {

namespace {

int number(const RecordFields& fields, qsizetype index) {
    // The value starts at 0, so a field that readNumber leaves untouched reads as 0.
    std::int16_t value = 0;
    readNumber(fields[index], value);
    return value;
}

ResultCard cardAt(const RecordFields& fields, qsizetype first) {
    // The record's card, rule, reversed and placement fields are taken in ResultCard's own member
    // order: the card, the reversed flag at first + 2, the rule at first + 1 and the placement at
    // first + 3.
    return {number(fields, first), number(fields, first + 2) == 1, number(fields, first + 1),
            number(fields, first + 3)};
}

} // namespace

std::optional<ResultEntry> loadResult(const QString& record) {
    if (record.isEmpty())
        return std::nullopt;
    const RecordFields fields = parseRecordText(record);
    ResultEntry entry;
    entry.dateText = fields[0];
    entry.castingName = fields[1];
    entry.cardsUsed = number(fields, 2);
    // The clamp keeps a damaged count from indexing past the position arrays, and it also sets
    // where every later field is looked for.
    entry.positionCount = std::clamp(number(fields, 3), 0, castingPositionCount);
    entry.hasMeaningCard = number(fields, 4) == 1;
    for (int position = 1; position <= entry.positionCount; ++position) {
        // Position p starts at field 5 + 6(p - 1): its label, its disabled flag, then its four
        // card fields. Position 2, for example, starts at field 11.
        const qsizetype first = 5 + 6 * (position - 1);
        entry.labels[position] = fields[first];
        entry.disabled[position] = number(fields, first + 1) == 1;
        // The record holds card, rule, reversed, placement; the entry keeps them by name.
        entry.cards[position] = cardAt(fields, first + 2);
    }
    // `b` is the meaning card's first field; with 3 positions it is 23. Its four card fields are
    // followed by the common flag, the deck kind, the two counts, the significator, its flag, the
    // key card and its flag, up to b + 17.
    const qsizetype b = 5 + 6 * qsizetype(entry.positionCount);
    entry.cards[meaningCardSlot] = cardAt(fields, b);
    entry.showCommonMeaning = number(fields, b + 4) == 1;
    entry.deckKind = number(fields, b + 5);
    entry.recordedCounts = {number(fields, b + 6), number(fields, b + 7)};
    entry.cards[significatorSlot] = cardAt(fields, b + 8);
    entry.hasSignificator = number(fields, b + 12) == 1;
    entry.cards[keyCardSlot] = cardAt(fields, b + 13);
    entry.hasKeyCard = number(fields, b + 17) == 1;
    return entry;
}

OrientationCounts countOrientations(const ResultEntry& entry) {
    OrientationCounts counts;
    // Disabled positions are skipped, which matches how historyRecordOf counted the values stored
    // in recordedCounts.
    for (int position = 1; position <= entry.positionCount; ++position)
        if (!entry.disabled[position])
            counts.add(entry.cards[position].orientationRule, entry.cards[position].reversed);
    return counts;
}

} // namespace vellorin
