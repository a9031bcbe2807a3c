#include "results/HistoryRecord.h"

#include "datafiles/HistoryRing.h"
#include "datafiles/RecordText.h"
#include "engine/CastingState.h"
#include "results/ResultCounts.h"

#include <algorithm>

namespace vellorin {

namespace {

QString field(int number) {
    return bracketed(QString::number(number));
}

// Card number, orientation rule, reversed flag and placement of a table slot.
QString cardFields(const CastingState& state, int slot) {
    return field(state.positions.positionCard[slot]) +
           field(state.casting.positionOrientationRule[slot]) +
           field(state.positions.positionReversed[slot] ? 1 : 0) +
           field(state.casting.positionHorizontal[slot]);
}

bool showsCommonMeaning(const CastingDefinition& casting) {
    return casting.meaningDisplayMode >= 4 && casting.meaningDisplayMode <= 6;
}

} // namespace

QString historyRecordOf(const CastingState& state, const QString& castingName,
                        const QString& dateText) {
    const CastingDefinition& casting = state.casting;
    const SpecialCardState& specials = state.specials;
    const int positions = positionCountOf(casting);
    QString record = bracketed(dateText) + bracketed(castingName);
    record += field(casting.deckCount + (specials.meaningCardShown ? 1 : 0) +
                    (specials.significatorShown ? 1 : 0));
    record += field(positions) + field(specials.meaningCardShown ? 1 : 0);
    OrientationCounts counts;
    for (int position = 1; position <= positions; ++position) {
        const bool disabled = casting.positionDisabled[position] == 1;
        record += bracketed(casting.positionLabel[position]) + field(disabled ? 1 : 0) +
                  cardFields(state, position);
        if (!disabled)
            counts.add(casting.positionOrientationRule[position],
                       state.positions.positionReversed[position]);
    }
    record += cardFields(state, meaningCardSlot) + newLine;
    record += field(showsCommonMeaning(casting) ? 1 : 0) + field(casting.castingDeckKind);
    record += field(counts.upright) + field(counts.reversed);
    record += cardFields(state, significatorSlot) + field(specials.significatorShown ? 1 : 0);
    record += cardFields(state, keyCardSlot) + field(specials.keyCardShown ? 1 : 0);
    return record;
}

void addToHistory(HistoryRing& ring, const QString& record) {
    ring.historyNewest = static_cast<std::int16_t>((ring.historyNewest + 1) % historySlotCount);
    ring.historyRecords[ring.historyNewest] = record;
}

int historySlot(const HistoryRing& ring, int back) {
    return ((ring.historyNewest - back) % historySlotCount + historySlotCount) % historySlotCount;
}

} // namespace vellorin
