// Opening the cards, all at once or one by one by hand, reading their meanings while they
// lie open, and the special cards beside the casting.
#include "engine/CardFaces.h"
#include "engine/CardNaming.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/Instructions.h"
#include "engine/MeaningDisplay.h"
#include "engine/OfferedCards.h"
#include "engine/Operations.h"
#include "engine/ReadingTheCards.h"
#include "engine/ResultKeeper.h"
#include "engine/SpecialCards.h"
#include "engine/TableView.h"
#include "platform/Detached.h"

#include <algorithm>

namespace vellorin {

namespace {

bool isDisabled(CastingRun& run, int position) {
    return run.casting().position(position).disabled;
}

bool isOpen(CastingRun& run, int position) {
    return run.reading().position(position).open;
}

// While the cards lie open the user may move them, when an earlier operation allowed it.
class OpenCardsMovable {
public:
    explicit OpenCardsMovable(CastingRun& run) : table(run.table()) {
        table.setCardsDraggable(run.reading().moveAllowed);
    }
    ~OpenCardsMovable() { table.setCardsDraggable(false); }
    OpenCardsMovable(const OpenCardsMovable&) = delete;
    OpenCardsMovable& operator=(const OpenCardsMovable&) = delete;

private:
    TableView& table;
};

void showFaceOf(CastingRun& run, int position) {
    const CastingPosition& place = run.casting().position(position);
    const DeckCard card = run.reading().position(position).card;
    run.table().showFace(position, run.casting().deckKind, card.card,
                         orientationLetter(place.rule, card.reversed, place.placement));
    nameOpenCard(run, position);
}

void showNameOf(CastingRun& run, int position) {
    run.table().showCardName(position, cardNameAt(run, position),
                             run.casting().position(position).nameCentre);
}

// Every position not yet open is opened, one after another.
QCoro::Task<> openAllCards(CastingRun& run) {
    TableView& table = run.table();
    table.setMeaningBarTextsShown(false);
    for (int position = 1; position <= run.casting().positionCount; ++position) {
        co_await run.eventTurn();
        if (!isOpen(run, position) && !isDisabled(run, position)) {
            showFaceOf(run, position);
            co_await run.pauseCounts(run.settings().cardDelay);
            run.reading().position(position).open = true;
            table.raiseCard(position);
            co_await run.eventTurn();
            co_await playEffect(run, 3);
        }
        if (run.reading().namesShownOnOpening && !isDisabled(run, position))
            showNameOf(run, position);
    }
    table.setMeaningBarText(MeaningBar::Upper, QString());
    table.setMeaningBarText(MeaningBar::Lower, QString());
    table.setMeaningBarTextsShown(true);
}

// The positions whose cards count for the result: all but the disabled ones.
int countedPositions(CastingRun& run) {
    int counted = 0;
    for (int position = 1; position <= run.casting().positionCount; ++position)
        counted += isDisabled(run, position) ? 0 : 1;
    return counted;
}

// The picture of the table and the result page, when the settings ask for them.
void writeResultPicture(CastingRun& run) {
    if (run.settings().writeResultPage == 1)
        run.results().writeResultPicture(run.casting(), run.reading());
}

// The cards that count, open so far.
int openedPositions(CastingRun& run) {
    int opened = 0;
    for (int position = 1; position <= run.casting().positionCount; ++position)
        opened += isOpen(run, position) && !isDisabled(run, position) ? 1 : 0;
    return opened;
}

void askToOpenOrRead(CastingRun& run) {
    const int opened = openedPositions(run);
    const int counted = countedPositions(run);
    if (opened < counted)
        instruct(run, {Step::OpenCards, opened, counted});
    else
        instruct(run, goingOn(run, Step::ReadOpenCards));
}

// A card clicked while the cards are opened: its face and name show, and a card not yet
// open is opened by hand and its meaning shown. True when it was opened now.
bool openByHand(CastingRun& run, int position) {
    if (isDisabled(run, position))
        return false;
    showFaceOf(run, position);
    run.table().raiseCard(position);
    if (run.reading().namesShownOnOpening)
        showNameOf(run, position);
    if (isOpen(run, position))
        return false;
    startDetached(playEffect(run, 3, EffectEnd::NotAwaited), QStringLiteral("Opening a card"));
    showMeaning(run, position);
    run.reading().position(position).open = true;
    return true;
}

// The positions that count (closed ones too, or only the open ones), then the special cards
// on the table.
std::vector<int> cardsToRead(CastingRun& run, bool closedToo) {
    std::vector<int> cards;
    for (int position = 1; position <= run.casting().positionCount; ++position)
        if (!isDisabled(run, position) && (closedToo || isOpen(run, position)))
            cards.push_back(position);
    for (SpecialCard special :
         {SpecialCard::MeaningCard, SpecialCard::Significator, SpecialCard::KeyCard})
        if (run.reading().specialCardsShown[static_cast<int>(special)])
            cards.push_back(slotOf(special));
    return cards;
}

// The special card on the table, where it may be read.
void showSpecial(CastingRun& run, SpecialCard card) {
    run.table().showSpecialCard(card);
    run.reading().specialCardsShown[static_cast<int>(card)] = true;
}

} // namespace

std::vector<int> cardsOfTheOpening(CastingRun& run) {
    return cardsToRead(run, true);
}

std::vector<int> openCardsToRead(CastingRun& run) {
    return cardsToRead(run, false);
}

void readPointedCard(CastingRun& run, const Input& input) {
    const int position = input.card;
    const bool special = position > castingPositionCount;
    if (input.kind == InputKind::CardPointed &&
        (special || (isOpen(run, position) && !isDisabled(run, position)))) {
        showMeaning(run, position);
        if (!special)
            run.table().raiseCard(position);
    }
    if (input.kind == InputKind::CardDoubleClick && (special || isOpen(run, position)))
        showOppositeMeaning(run, position);
}

namespace {

// The cards lie open until next: pointing at an open card or a special card shows its
// meaning, a double click the meaning of the other orientation, a click opens a card.
// Next with cards left closed opens them, and they are read until the next next. Once
// every card that counts is open, the table is pictured.
QCoro::Task<> readTheCards(CastingRun& run) {
    int openedByHand = 0;
    OfferedCards offered(run);
    for (;;) {
        askToOpenOrRead(run);
        offered.offer(cardsOfTheOpening(run));
        const std::optional<Input> input =
            co_await run.input(InputKind::Next | InputKind::CardClick | InputKind::CardPointed |
                               InputKind::CardDoubleClick);
        switch (input->kind) {
        case InputKind::CardClick:
            if (openByHand(run, input->card) && ++openedByHand == countedPositions(run))
                writeResultPicture(run);
            break;
        case InputKind::Next:
            if (openedPositions(run) == countedPositions(run))
                co_return;
            co_await openAllCards(run);
            // Pictured already when the user opened every card that counts.
            if (openedByHand < countedPositions(run))
                writeResultPicture(run);
            break;
        default:
            readPointedCard(run, *input);
        }
    }
}

// The end of an opening: an armed meaning card takes the card of its position. The cards
// stay open and readable, with the meaning area, until the table is cleared.
void closeTheOpening(CastingRun& run) {
    run.reading().moveAllowed = false;
    if (run.reading().meaningCardArmed)
        setMeaningCard(run);
}

void showTheSignificator(CastingRun& run) {
    if (run.reading().significatorChosen)
        showSpecial(run, SpecialCard::Significator);
}

} // namespace

QCoro::Task<> allowMovingCards(CastingRun& run, Operation) {
    run.reading().moveAllowed = true;
    co_return;
}

QCoro::Task<> openAutomatically(CastingRun& run, Operation) {
    showTheSignificator(run);
    run.reading().cardsLieOpen = true;
    {
        const OpenCardsMovable movable(run);
        co_await openAllCards(run);
        writeResultPicture(run);
        co_await readTheCards(run);
    }
    closeTheOpening(run);
}

QCoro::Task<> openCardsByHand(CastingRun& run, Operation) {
    showTheSignificator(run);
    run.reading().cardsLieOpen = true;
    {
        const OpenCardsMovable movable(run);
        co_await readTheCards(run);
    }
    closeTheOpening(run);
}

QCoro::Task<> showMeaningAreaOperation(CastingRun& run, Operation) {
    showMeaningArea(run);
    co_return;
}

QCoro::Task<> showMeaningCard(CastingRun& run, Operation) {
    Reading& reading = run.reading();
    if (reading.meaningCardArmed && reading.meaningCard)
        showSpecial(run, SpecialCard::MeaningCard);
    reading.meaningCardArmed = true;
    co_return;
}

QCoro::Task<> showKeyCard(CastingRun& run, Operation) {
    // No card was left for a key card at the last draw: there is none to show.
    if (run.reading().keyCard)
        showSpecial(run, SpecialCard::KeyCard);
    run.reading().keyCardCounted = true;
    co_return;
}

} // namespace vellorin
