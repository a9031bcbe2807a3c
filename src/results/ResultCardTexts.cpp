/*
 * Looks up a result card's name and meanings, and decides which of the meanings the card reads
 * with.
 */
#include "results/ResultCardTexts.h"

#include "datafiles/MeaningTables.h"
#include "datafiles/ResultEntry.h"

namespace vellorin {

ResultCardTexts cardTextsOf(const MeaningTables& meanings, int deckKind, int card) {
    // Only rune meanings are kept; a tarot result shows its cards without texts.
    if (deckKind != 1 || card < 1 || card > runeCardCount)
        return {};
    // The rune tables are indexed by card number from 1, so card 0 or any card above runeCardCount
    // has already returned empty texts.
    return {meanings.runeNames[card], meanings.runeUprightMeanings[card],
            meanings.runeReversedMeanings[card], meanings.runeCommonMeanings[card]};
}

std::optional<CardReading> readingOf(const ResultCard& card, bool showCommonMeaning) {
    // The common meaning overrides every orientation rule.
    if (showCommonMeaning)
        return CardReading::Common;
    switch (card.orientationRule) {
    case 0:
        // Rule 0 follows how the card was drawn; rules 1 and 2 fix the reading whatever the draw
        // was.
        return card.reversed ? CardReading::Reversed : CardReading::Upright;
    case 1:
        return CardReading::Upright;
    case 2:
        return CardReading::Reversed;
    default:
        // Any other rule gives nothing, and the card is then shown without a meaning.
        return std::nullopt;
    }
}

} // namespace vellorin
