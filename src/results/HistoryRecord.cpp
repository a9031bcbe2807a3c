#include "results/HistoryRecord.h"

#include "datafiles/HistoryRing.h"
#include "datafiles/RecordText.h"
#include "engine/Reading.h"
#include "results/ResultCounts.h"

#include <algorithm>

namespace vellorin {

namespace {

QString field(int number) {
    return bracketed(QString::number(number));
}

// Card number, orientation rule, reversed flag and placement of a table slot; zeros for a
// slot without a card.
QString cardFields(const Casting& casting, const Reading& reading, int slot) {
    const SlotCard card = slotCard(casting, reading, slot).value_or(SlotCard{});
    return field(card.card.card) + field(static_cast<int>(card.rule)) +
           field(card.card.reversed ? 1 : 0) + field(static_cast<int>(card.placement));
}

} // namespace

QString historyRecordOf(const Casting& casting, const Reading& reading, const QString& castingName,
                        const QString& dateText) {
    const int positions = casting.positionCount;
    // The cards of the card set: those in the deck and those the reading holds out of it.
    const int cardsUsed = static_cast<int>(reading.deck.size()) +
                          (reading.meaningCardArmed ? 1 : 0) + (reading.significatorChosen ? 1 : 0);
    QString record = bracketed(dateText) + bracketed(castingName);
    record += field(cardsUsed);
    record += field(positions) + field(reading.meaningCardArmed ? 1 : 0);
    OrientationCounts counts;
    for (int position = 1; position <= positions; ++position) {
        const CastingPosition& place = casting.position(position);
        record += bracketed(place.label) + field(place.disabled ? 1 : 0) +
                  cardFields(casting, reading, position);
        if (!place.disabled)
            counts.add(static_cast<int>(place.rule), reading.position(position).card.reversed);
    }
    record += cardFields(casting, reading, meaningCardSlot) + newLine;
    record +=
        field(casting.meaningDisplay.common ? 1 : 0) + field(static_cast<int>(casting.deckKind));
    record += field(counts.upright) + field(counts.reversed);
    record +=
        cardFields(casting, reading, significatorSlot) + field(reading.significatorChosen ? 1 : 0);
    // A key card counts only when a card was left for it.
    record += cardFields(casting, reading, keyCardSlot) +
              field(reading.keyCardCounted && reading.keyCard ? 1 : 0);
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
