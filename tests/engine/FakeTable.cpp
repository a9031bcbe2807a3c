/*
 * Implements the recording table: pictures are kept as readable strings such as "back R P" or
 * "face R 5 N", and sizes are fixed at 41 x 71 for backs and 30 x 50 for faces. Card numbers
 * outside 1..78 are ignored silently. nameCard alone also takes 79..81 for the special cards.
 * operationsOf turns a sequence string into operation codes two characters at a time.
 */
#include "FakeTable.h"

#include "EngineTable.h"

#include <algorithm>

namespace vellorin::testing {

namespace {

// The upright back size; a horizontal back is this turned, 71 x 41.
const QSize backVertical(41, 71);
const QSize faceSize(30, 50);

// Any kind other than Rune is lettered "T".
QString kindLetter(DeckKind kind) {
    return kind == DeckKind::Rune ? QStringLiteral("R") : QStringLiteral("T");
}

} // namespace

// For example Rune and Horizontal give "back R L", and Rune and Vertical give "back R P".
QString FakeTable::backName(DeckKind kind, Placement placement) {
    return QStringLiteral("back %1 %2")
        .arg(kindLetter(kind), placement == Placement::Horizontal ? "L" : "P");
}

// Starts at index 1 because cards[0] is never used.
int FakeTable::shownCards() const {
    return static_cast<int>(
        std::count_if(cards.begin() + 1, cards.end(), [](const Card& card) { return card.shown; }));
}

// Returns null outside 1..78, so the callers below do nothing for such numbers.
FakeTable::Card* FakeTable::cardAt(int card) {
    return card >= 1 && card <= 78 ? &cards[card] : nullptr;
}

bool FakeTable::faceInFolder(int cardNumber) const {
    return std::find(facesInFolder.begin(), facesInFolder.end(), cardNumber) != facesInFolder.end();
}

// Resets every card to an upright back of `backs`, sized 41 x 71 but keeping its top-left. The
// move, raise and lower histories, the message texts, the background and namesHidden are left as
// they were.
void FakeTable::clear(DeckKind backs) {
    ++clears;
    lines.clear();
    offeredCards.clear();
    for (int i = 1; i <= 78; ++i) {
        cards[i].shown = false;
        cards[i].picture = backName(backs, Placement::Vertical);
        cards[i].place.setSize(backVertical);
        labels[i].shown = false;
    }
    for (Card& special : specials)
        special.shown = false;
    for (Label& name : names)
        name.shown = false;
    meaningPanelShown = false;
    // Sets both bars to not shown.
    meaningBarShown = {};
    operationReadout = selectionReadout = instructions = QString();
    selectButtonShown = false;
    reverseButton = QString();
    for (Pile& pile : piles)
        pile.shown = pile.rangeShown = pile.endMarksShown = false;
    castingMessageShown = false;
    startupMessageShown = false;
}

void FakeTable::showCastingMessage(const QString& text) {
    castingMessage = text;
    castingMessageShown = true;
}

void FakeTable::showStartupMessage(const QString& text) {
    startupMessage = text;
    startupMessageShown = true;
}

// The kind is ignored: both decks share one back size.
QSize FakeTable::backSize(DeckKind, Placement placement) const {
    return placement == Placement::Horizontal ? backVertical.transposed() : backVertical;
}

void FakeTable::showBack(int card, DeckKind kind, Placement placement) {
    if (Card* surface = cardAt(card)) {
        surface->picture = backName(kind, placement);
        surface->place.setSize(backSize(kind, placement));
    }
}

// Leaves the card unchanged and returns false when the number is out of range or the card number
// is not in facesInFolder. Rune 5 with letter 'N' becomes "face R 5 N".
bool FakeTable::showFace(int card, DeckKind kind, int cardNumber, QChar letter) {
    Card* surface = cardAt(card);
    if (!surface || !faceInFolder(cardNumber))
        return false;
    surface->picture =
        QStringLiteral("face %1 %2 %3").arg(kindLetter(kind)).arg(cardNumber).arg(letter);
    surface->place.setSize(faceSize);
    return true;
}

QRect FakeTable::cardPlace(int card) const {
    return card >= 1 && card <= 78 ? cards[card].place : QRect();
}

// Every move of a valid card is appended, even one to the place the card already has.
void FakeTable::moveCard(int card, QPoint topLeft) {
    if (Card* surface = cardAt(card)) {
        surface->place.moveTopLeft(topLeft);
        moves.emplace_back(card, topLeft);
    }
}

// Only valid card numbers are recorded; special cards are recorded by raiseSpecialCard.
void FakeTable::raiseCard(int card) {
    if (cardAt(card))
        raised.push_back(card);
}

void FakeTable::showCard(int card) {
    if (Card* surface = cardAt(card))
        surface->shown = true;
}

void FakeTable::hideCard(int card) {
    if (Card* surface = cardAt(card))
        surface->shown = false;
}

void FakeTable::nameCard(int card, const QString& name, const QString& description) {
    // Numbers 79..81 go to specials[0..2], the same numbering that raiseSpecialCard records.
    Card* surface = card > 78 && card <= 81 ? &specials[card - 79] : cardAt(card);
    if (surface) {
        surface->spokenName = name;
        surface->spokenDescription = description;
    }
}

// Sets the text, the centre and the shown flag together; labels[0] is never set.
void FakeTable::showPositionLabel(int position, const QString& text, QPoint centre) {
    if (position >= 1 && position <= 78)
        labels[position] = {text, centre, true};
}

void FakeTable::hidePositionLabels() {
    for (Label& label : labels)
        label.shown = false;
}

// Centres a 41 x 71 rect on `centre`, which drops the half pixel of the odd size. The card is
// placed as an upright back but is not shown until showSpecialCard.
void FakeTable::placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) {
    Card& special = specials[static_cast<int>(card)];
    special.picture = backName(back, Placement::Vertical);
    special.place = QRect(QPoint(), backVertical);
    special.place.moveCenter(centre);
}

// Unlike showFace, this leaves the place size as it is and changes only the picture.
bool FakeTable::showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) {
    if (!faceInFolder(cardNumber))
        return false;
    specials[static_cast<int>(card)].picture =
        QStringLiteral("face %1 %2 %3").arg(kindLetter(kind)).arg(cardNumber).arg(letter);
    return true;
}

// Copies whatever the position shows now; an out-of-range position leaves the special card
// unchanged.
void FakeTable::copyCardPicture(int position, SpecialCard card) {
    if (const Card* from = cardAt(position))
        specials[static_cast<int>(card)].picture = from->picture;
}

void FakeTable::hideSpecialCard(SpecialCard card) {
    specials[static_cast<int>(card)].shown = false;
}

// A pile lies sideways: a 71 x 41 back at topLeft. Its range caption is always shown, and its end
// marks only when asked.
void FakeTable::showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks) {
    piles[slot].place = QRect(topLeft, backSize(backs, Placement::Horizontal));
    piles[slot].shown = piles[slot].rangeShown = true;
    piles[slot].endMarksShown = withEndMarks;
}

void FakeTable::hidePileCaptions() {
    for (Pile& pile : piles)
        pile.rangeShown = pile.endMarksShown = false;
}

// Each call appends the card numbers of positions 1..positionCount in order, together with the
// whole reading.
void FakeTable::recordResult(const Casting& casting, const Reading& reading) {
    std::vector<int> cards;
    for (int position = 1; position <= casting.positionCount; ++position)
        cards.push_back(reading.position(position).card.card);
    recordedDraws.push_back(cards);
    recordedReadings.push_back(reading);
}

// Each pair is trimmed before it is converted, so "2428" gives 24 and 28, and "3729 628" gives 37,
// 29, 6 and 28. A trailing odd character is dropped.
std::vector<Operation> operationsOf(const QString& sequence) {
    std::vector<Operation> operations;
    for (qsizetype at = 0; at + 1 < sequence.size(); at += 2)
        operations.push_back(static_cast<Operation>(sequence.mid(at, 2).trimmed().toInt()));
    return operations;
}

} // namespace vellorin::testing
