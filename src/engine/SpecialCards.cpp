/*
 * Chooses the meaning card, the significator and the key card from a Reading and shows them on the
 * table. The take and choose functions change only the Reading. The set functions call them and
 * then update the TableView picture and the screen-reader name through nameOpenCard.
 * takeMeaningCard reads the card from its position, so the positions must hold their drawn cards
 * first; chooseKeyCard compares the deck against positions 1 to positionCount.
 */
#include "engine/SpecialCards.h"

#include "engine/CardFaces.h"
#include "engine/CardNaming.h"
#include "engine/CastingRun.h"
#include "engine/TableView.h"

#include <algorithm>

namespace vellorin {

namespace {

// Takes the card out of the deck where it lies `exactlyOnce` (or wherever it lies at all
// when not asked for once); true when it was there.
bool takeOutOfTheDeck(DeckCards& deck, int card, bool exactlyOnce) {
    const auto isCard = [card](const DeckCard& c) { return c.card == card; };
    // The copies are counted before anything is erased. With exactlyOnce, a card lying there twice
    // is left in place and the function returns false.
    const auto count = std::count_if(deck.begin(), deck.end(), isCard);
    if (count == 0 || (exactlyOnce && count != 1))
        return false;
    // This removes every copy of the card; when exactlyOnce is set, there is exactly one.
    std::erase_if(deck, isCard);
    return true;
}

// The face of a special card in the turn of its rule and placement.
void showSpecialFace(CastingRun& run, SpecialCard card) {
    const std::optional<SpecialCardReading>& special = run.reading().special(card);
    // When the reading has no such card, the picture already on the table stays.
    if (!special)
        return;
    run.table().showSpecialFace(
        card, run.casting().deckKind, special->card.card,
        orientationLetter(special->rule, special->card.reversed, special->placement));
    nameOpenCard(run, slotOf(card));
}

} // namespace

void takeMeaningCard(Reading& reading, const Casting& casting) {
    const int from = casting.meaningCardPosition;
    // A meaning-card position outside 1..castingPositionCount leaves the reading unchanged.
    if (from < 1 || from > castingPositionCount)
        return;
    // The earlier meaning card goes back only if it was actually removed, so no card is added
    // twice.
    if (reading.meaningCard && reading.meaningCardOutOfTheDeck)
        reading.deck.insert(reading.deck.begin(), reading.meaningCard->card);
    const CastingPosition& position = casting.position(from);
    // The card and its reversal come from the position's current card; the rule and placement come
    // from the casting's position.
    reading.meaningCard =
        SpecialCardReading{reading.position(from).card, position.rule, position.placement};
    // Passing false removes every copy. The flag records whether any copy was removed, for the
    // next call.
    reading.meaningCardOutOfTheDeck =
        takeOutOfTheDeck(reading.deck, reading.meaningCard->card.card, false);
}

void takeSignificator(Reading& reading, int card) {
    // The result is ignored: when the card is not in the deck exactly once, the deck stays as it
    // was, but the significator is still set, upright.
    takeOutOfTheDeck(reading.deck, card, true);
    reading.significator = SpecialCardReading{{card, false}};
}

int chooseKeyCard(Reading& reading, const Casting& casting) {
    const DeckCards& deck = reading.deck;
    const auto drawn = [&](const DeckCard& c) {
        for (int n = 1; n <= casting.positionCount; ++n)
            if (reading.position(n).card.card == c.card)
                return true;
        return false;
    };
    // This walks from the back of the deck to the first card whose number matches no drawn
    // position.
    const auto last = std::find_if_not(deck.rbegin(), deck.rend(), drawn);
    // The reset comes first, so a call that finds no card clears any earlier key card.
    reading.keyCard.reset();
    if (last == deck.rend())
        return 0;
    // The key card's place in the deck: its last place, should the card lie there twice.
    const auto keyPlace = static_cast<int>(
        deck.rend() - std::find_if(deck.rbegin(), deck.rend(),
                                   [&](const DeckCard& c) { return c.card == last->card; }));
    // It lies and is read as the position of that number would have it.
    const CastingPosition& asPosition =
        casting.position(std::clamp(keyPlace, 1, castingPositionCount));
    reading.keyCard = SpecialCardReading{deck[keyPlace - 1], asPosition.rule, asPosition.placement};
    return keyPlace;
}

void setMeaningCard(CastingRun& run) {
    TableView& table = run.table();
    // The special card is hidden and marked unshown before it takes the position's current
    // picture.
    table.hideSpecialCard(SpecialCard::MeaningCard);
    run.reading().specialCardsShown[static_cast<int>(SpecialCard::MeaningCard)] = false;
    table.copyCardPicture(run.casting().meaningCardPosition, SpecialCard::MeaningCard);
    takeMeaningCard(run.reading(), run.casting());
    nameOpenCard(run, slotOf(SpecialCard::MeaningCard));
}

void setSignificator(CastingRun& run, int card) {
    takeSignificator(run.reading(), card);
    // Unlike the key card, the significator always gets the fixed letter u'P'.
    run.table().showSpecialFace(SpecialCard::Significator, run.casting().deckKind, card, u'P');
    nameOpenCard(run, slotOf(SpecialCard::Significator));
}

void setKeyCard(CastingRun& run) {
    // When no undrawn card remains, the key card's picture and name stay untouched.
    if (chooseKeyCard(run.reading(), run.casting()) == 0)
        return;
    const SpecialCardReading& key = *run.reading().keyCard;
    run.table().showSpecialFace(SpecialCard::KeyCard, run.casting().deckKind, key.card.card,
                                keyCardLetter(key.rule, key.card.reversed));
    nameOpenCard(run, slotOf(SpecialCard::KeyCard));
}

void showSpecialFacesAgain(CastingRun& run) {
    // The key card is not redrawn here.
    showSpecialFace(run, SpecialCard::MeaningCard);
    showSpecialFace(run, SpecialCard::Significator);
}

} // namespace vellorin
