/*
 * Turns result entries into journal readings. Each shown card is paired with its name and with the
 * meaning chosen by its orientation or by the common-meaning flag. The history ring is read back
 * oldest first through the same path.
 */
#include "results/ReadingForJournal.h"

#include "datafiles/HistoryRecord.h"
#include "results/ResultCardTexts.h"

namespace vellorin {

namespace {

// The meaning follows readingOf. A rule readingOf does not know keeps the name but gives no
// meaning.
ShownCard shownCard(const ResultEntry& result, const MeaningTables& meanings, int slot) {
    const ResultCard& card = result.cards[slot];
    const ResultCardTexts texts = cardTextsOf(meanings, result.deckKind, card.card);
    const std::optional<CardReading> reading = readingOf(card, result.showCommonMeaning);
    if (!reading)
        return {texts.name, ShownMeaning::None, {}};
    switch (*reading) {
    case CardReading::Upright:
        return {texts.name, ShownMeaning::Upright, texts.upright};
    case CardReading::Reversed:
        return {texts.name, ShownMeaning::Reversed, texts.reversed};
    case CardReading::Common:
        return {texts.name, ShownMeaning::Common, texts.common};
    }
    // Reached only for a CardReading value outside the three handled cases.
    return {texts.name, ShownMeaning::None, {}};
}

} // namespace

JournalReading readingForJournal(const ResultEntry& result, const MeaningTables& meanings) {
    JournalReading reading;
    reading.result = result;
    // A slot gets an entry in `shown` only when keptSlots lists it and showsSlot accepts it.
    for (int slot : keptSlots(result))
        if (showsSlot(result, slot))
            reading.shown[slot] = shownCard(result, meanings, slot);
    return reading;
}

std::vector<JournalReading> historyForJournal(const HistoryRing& ring,
                                              const MeaningTables& meanings) {
    std::vector<JournalReading> readings;
    // `back` counts down from the oldest slot to 0, so readings come out oldest first. A slot that
    // readHistoryRecord yields nothing for is skipped.
    for (int back = historySlotCount - 1; back >= 0; --back)
        if (const auto result = readHistoryRecord(ring.historyRecords[historySlot(ring, back)]))
            readings.push_back(readingForJournal(*result, meanings));
    return readings;
}

} // namespace vellorin
