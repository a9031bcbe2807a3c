/*
 * Builds the shared test data for the result tests: a three-position rune casting with one reading
 * of it, a helper that strips that reading's special cards, and meaning tables whose text is just
 * the rune number with a prefix. Tests turn the reading into a result entry and render it with
 * these meanings, so every expected line can be read off the card numbers.
 */
#include "ResultFixtures.h"

namespace vellorin::testing {

CastingReading threeRuneReading() {
    Casting casting;
    casting.name = QStringLiteral("スリールーン");
    casting.deckKind = DeckKind::Rune;
    casting.positionCount = 3;
    // Runes 2 to 25 make the casting's set of 24 cards.
    for (int rune = 2; rune <= 25; ++rune)
        casting.cardSet.push_back(rune);
    const QString labels[] = {"過去", "現在", "未来"};
    for (int position = 1; position <= 3; ++position)
        casting.position(position).label = labels[position - 1];
    // Position 2 lies across and position 3 always reads reversed, so the results show both a
    // placement and a rule.
    casting.position(2).placement = Placement::Horizontal;
    casting.position(3).rule = OrientationRule::Reversed;

    // The deck comes from the casting here and is trimmed below, once the special cards are taken
    // out of it.
    Reading reading = freshReading(casting);
    const int cards[] = {5, 12, 25};
    for (int position = 1; position <= 3; ++position)
        reading.position(position).card = {cards[position - 1], false};
    reading.position(2).card.reversed = true;
    // The meaning card and the significator are out of the deck; the key card stays in it.
    std::erase_if(reading.deck, [](DeckCard c) { return c.card == 3 || c.card == 7; });
    // Each special card goes with the flag that says it was taken or counted; leaveOutSpecialCards
    // clears both halves together.
    reading.meaningCard = SpecialCardReading{{3, false}};
    reading.meaningCardArmed = true;
    reading.meaningCardOutOfTheDeck = true;
    reading.significator = SpecialCardReading{{7, false}};
    reading.significatorChosen = true;
    reading.keyCard = SpecialCardReading{{9, false}};
    reading.keyCardCounted = true;
    return {std::move(casting), std::move(reading)};
}

// Clears every special card and every flag beside it, so an entry built afterwards records none of
// the three.
void leaveOutSpecialCards(Reading& reading) {
    reading.meaningCard.reset();
    reading.significator.reset();
    reading.keyCard.reset();
    reading.meaningCardArmed = false;
    reading.meaningCardOutOfTheDeck = false;
    reading.significatorChosen = false;
    reading.keyCardCounted = false;
}

MeaningTables numberedMeanings() {
    MeaningTables meanings;
    // Keys run from 1 to runeCardCount, so a test can expect "名5" or "正5" for rune 5 without a
    // real meaning file.
    for (int rune = 1; rune <= runeCardCount; ++rune) {
        meanings.runeNames[rune] = QStringLiteral("名%1").arg(rune);
        meanings.runeUprightMeanings[rune] = QStringLiteral("正%1").arg(rune);
        meanings.runeReversedMeanings[rune] = QStringLiteral("逆%1").arg(rune);
        meanings.runeCommonMeanings[rune] = QStringLiteral("共%1").arg(rune);
    }
    return meanings;
}

} // namespace vellorin::testing
