#include "engine/SpecialCards.h"

#include "engine/CardFaces.h"
#include "engine/CardGroups.h"
#include "engine/CastingState.h"
#include "engine/TableView.h"

#include <algorithm>

namespace vellorin {

namespace {

void copyPosition(CastingState& s, int from, int to) {
    s.positions.positionCard[to] = s.positions.positionCard[from];
    s.positions.positionReversed[to] = s.positions.positionReversed[from];
    s.casting.positionOrientationRule[to] = s.casting.positionOrientationRule[from];
    s.casting.positionHorizontal[to] = s.casting.positionHorizontal[from];
}

void putBackInFront(CastingState& s, int card) {
    s.casting.deckString.prepend(twoDigits(card));
    ++s.casting.deckCount;
}

// The face of the card in a special slot, in the turn of its rule and placement.
bool showSlotFace(const CastingState& s, TableView& table, SpecialCard card, int slot) {
    const auto kind = deckKindOf(s.casting);
    const auto letter =
        orientationLetter(s.casting.positionOrientationRule[slot],
                          s.positions.positionReversed[slot], s.casting.positionHorizontal[slot]);
    return kind && letter &&
           table.showSpecialFace(card, *kind, s.positions.positionCard[slot], *letter);
}

} // namespace

void takeMeaningCard(CastingState& s) {
    const int from = s.casting.meaningCardPosition;
    if (from < 1 || from > castingPositionCount)
        return;
    if (s.specials.meaningCardDeckPlace != 0)
        putBackInFront(s, s.positions.positionCard[meaningCardSlot]);
    copyPosition(s, from, meaningCardSlot);
    s.casting.positionLabel[meaningCardSlot] = QStringLiteral("意味札");
    int place = 0;
    int removed = 0;
    s.casting.deckString = withoutCard(s.casting.deckString,
                                       s.positions.positionCard[meaningCardSlot], &place, &removed);
    // Only a card that was in the deck leaves the count.
    if (removed > 0)
        --s.casting.deckCount;
    s.specials.meaningCardDeckPlace = place;
}

void takeSignificator(CastingState& s, int card) {
    int place = 0;
    int removed = 0;
    const QString remaining = withoutCard(s.casting.deckString, card, &place, &removed);
    if (removed == 1) {
        s.casting.deckString = remaining;
        --s.casting.deckCount;
    }
    s.positions.positionCard[significatorSlot] = static_cast<std::int16_t>(card);
    s.positions.positionReversed[significatorSlot] = false;
    s.casting.positionOrientationRule[significatorSlot] = 0;
    s.casting.positionHorizontal[significatorSlot] = 0;
    s.casting.positionLabel[significatorSlot] = QStringLiteral("象徴札");
}

void returnSignificator(CastingState& s) {
    putBackInFront(s, s.positions.positionCard[significatorSlot]);
}

int chooseKeyCard(CastingState& s) {
    const int count = deckCountOf(s.casting);
    QString remaining;
    for (int place = 1; place <= count; ++place)
        remaining += twoDigits(s.deck.deckOrder[place]);
    const int positions = positionCountOf(s.casting);
    for (int i = 1; i <= positions; ++i)
        remaining = withoutCard(remaining, s.positions.positionCard[i]);
    if (remaining.size() < 2)
        return 0;
    const int key = groupValue(remaining.right(2));
    int keyPlace = 0;
    for (int place = 1; place <= count; ++place)
        if (s.deck.deckOrder[place] == key)
            keyPlace = place;
    if (keyPlace == 0)
        return 0;
    s.positions.positionCard[keyCardSlot] = s.deck.deckOrder[keyPlace];
    s.positions.positionReversed[keyCardSlot] = s.deck.deckReversed[keyPlace];
    s.casting.positionOrientationRule[keyCardSlot] = s.casting.positionOrientationRule[keyPlace];
    s.casting.positionHorizontal[keyCardSlot] = s.casting.positionHorizontal[keyPlace];
    s.casting.positionLabel[keyCardSlot] = QStringLiteral("鍵札");
    return keyPlace;
}

void resetDeckOrder(CastingState& s) {
    putInPlaceOrder(s.deck, s.positions);
    s.casting.deckString = s.deck.initialDeckString;
    if (s.specials.meaningCardShown)
        s.casting.deckString =
            withoutCard(s.casting.deckString, s.positions.positionCard[meaningCardSlot]);
}

void setMeaningCard(CastingState& s, TableView& table) {
    table.hideSpecialCard(SpecialCard::MeaningCard);
    table.copyCardPicture(s.casting.meaningCardPosition, SpecialCard::MeaningCard);
    takeMeaningCard(s);
}

void setSignificator(CastingState& s, TableView& table, int card) {
    takeSignificator(s, card);
    if (const auto kind = deckKindOf(s.casting))
        table.showSpecialFace(SpecialCard::Significator, *kind, card, u'P');
}

void setKeyCard(CastingState& s, TableView& table) {
    if (chooseKeyCard(s) == 0)
        return;
    const auto kind = deckKindOf(s.casting);
    if (kind)
        table.showSpecialFace(SpecialCard::KeyCard, *kind, s.positions.positionCard[keyCardSlot],
                              keyCardLetter(s.casting.positionOrientationRule[keyCardSlot],
                                            s.positions.positionReversed[keyCardSlot]));
}

void showSpecialFacesAgain(const CastingState& s, TableView& table) {
    showSlotFace(s, table, SpecialCard::MeaningCard, meaningCardSlot);
    showSlotFace(s, table, SpecialCard::Significator, significatorSlot);
}

} // namespace vellorin
