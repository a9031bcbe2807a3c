#include "engine/SpecialCards.h"

#include "engine/CardGroups.h"
#include "startup/ProgramState.h"

#include <algorithm>

namespace vellorin {

namespace {

void copyPosition(ProgramState& s, int from, int to) {
    s.positions.positionCard[to] = s.positions.positionCard[from];
    s.positions.positionReversed[to] = s.positions.positionReversed[from];
    s.casting.positionOrientationRule[to] = s.casting.positionOrientationRule[from];
    s.casting.positionHorizontal[to] = s.casting.positionHorizontal[from];
}

void putBackInFront(ProgramState& s, int card) {
    s.casting.deckString.prepend(twoDigits(card));
    ++s.casting.deckCount;
}

} // namespace

void takeMeaningCard(ProgramState& s) {
    const int from = s.casting.meaningCardPosition;
    if (from < 1 || from > castingPositionCount)
        return;
    if (s.engine.meaningCardDeckPlace != 0)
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
    s.engine.meaningCardDeckPlace = static_cast<std::int16_t>(place);
}

void takeSignificator(ProgramState& s, int card) {
    int place = 0;
    int removed = 0;
    const QString remaining = withoutCard(s.casting.deckString, card, &place, &removed);
    if (removed == 1) {
        s.casting.deckString = remaining;
        --s.casting.deckCount;
    }
    s.positions.positionCard[significatorSlot] = static_cast<std::int16_t>(card);
    s.positions.positionReversed[significatorSlot] = 0;
    s.casting.positionOrientationRule[significatorSlot] = 0;
    s.casting.positionHorizontal[significatorSlot] = 0;
    s.casting.positionLabel[significatorSlot] = QStringLiteral("象徴札");
}

void returnSignificator(ProgramState& s) {
    putBackInFront(s, s.positions.positionCard[significatorSlot]);
}

int chooseKeyCard(ProgramState& s) {
    const int count = std::clamp<int>(s.casting.deckCount, 0, maxDeckPlaces);
    QString remaining;
    for (int place = 1; place <= count; ++place)
        remaining += twoDigits(s.deck.deckOrder[place]);
    const int positions = std::clamp<int>(s.casting.castingCardCount, 0, castingPositionCount);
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

QChar keyCardLetter(int rule, int reversed) {
    if (rule == 1)
        return u'P';
    if (rule == 2)
        return u'N';
    return reversed == 1 ? u'N' : u'P';
}

void RESET_DECK_ORDER(ProgramState& s) {
    for (int i = 1; i <= maxDeckPlaces; ++i) {
        s.deck.deckOrder[i] = static_cast<std::int16_t>(i);
        s.deck.deckReversed[i] = 0;
        s.positions.positionCard[i] = static_cast<std::int16_t>(i);
        s.positions.positionReversed[i] = 0;
    }
    s.casting.deckString = s.deck.initialDeckString;
    if (s.engine.meaningCardShown == 1)
        s.casting.deckString =
            withoutCard(s.casting.deckString, s.positions.positionCard[meaningCardSlot]);
}

} // namespace vellorin
