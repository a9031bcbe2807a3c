// Opening the cards, all at once or one by one by hand, reading their meanings while they
// lie open, and the special cards beside the casting.
#include "engine/CardFaces.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/MeaningDisplay.h"
#include "engine/Operations.h"
#include "engine/ResultKeeper.h"
#include "engine/SpecialCards.h"
#include "engine/TableView.h"
#include "platform/Detached.h"

#include <algorithm>

namespace vellorin {

namespace {

bool isDisabled(CastingRun& run, int position) {
    return run.casting().positionDisabled[position] == 1;
}

bool isOpen(CastingRun& run, int position) {
    return run.positions().positionOpen[position];
}

// While the cards lie open the user may move them, when an earlier operation allowed it.
class OpenCardsMovable {
public:
    explicit OpenCardsMovable(CastingRun& run) : table(run.table()) {
        table.setCardsDraggable(run.state().moveAllowed);
    }
    ~OpenCardsMovable() { table.setCardsDraggable(false); }
    OpenCardsMovable(const OpenCardsMovable&) = delete;
    OpenCardsMovable& operator=(const OpenCardsMovable&) = delete;

private:
    TableView& table;
};

void showFaceOf(CastingRun& run, int position) {
    const CastingDefinition& casting = run.casting();
    const auto kind = deckKindOf(casting);
    const auto letter = orientationLetter(casting.positionOrientationRule[position],
                                          run.positions().positionReversed[position],
                                          casting.positionHorizontal[position]);
    if (kind && letter)
        run.table().showFace(position, *kind, run.positions().positionCard[position], *letter);
}

void showNameOf(CastingRun& run, int position) {
    const CastingDefinition& casting = run.casting();
    run.table().showCardName(position, cardNameAt(run, position),
                             {casting.nameX[position], casting.nameY[position]});
}

// Every position not yet open is opened, one after another.
QCoro::Task<> openAllCards(CastingRun& run) {
    TableView& table = run.table();
    table.setMeaningBarTextsShown(false);
    for (int position = 1; position <= positionCountOf(run.casting()); ++position) {
        co_await run.eventTurn();
        if (!isOpen(run, position) && !isDisabled(run, position)) {
            showFaceOf(run, position);
            co_await run.pauseCounts(run.settings().cardDelay);
            run.positions().positionOpen[position] = true;
            table.raiseCard(position);
            co_await run.eventTurn();
            co_await playEffect(run, 3);
        }
        if (run.state().namesEnabled && !isDisabled(run, position))
            showNameOf(run, position);
    }
    table.setMeaningBarText(MeaningBar::Upper, QString());
    table.setMeaningBarText(MeaningBar::Lower, QString());
    table.setMeaningBarTextsShown(true);
}

// The positions whose cards count for the result: all but the disabled ones.
int countedPositions(CastingRun& run) {
    int counted = 0;
    for (int position = 1; position <= positionCountOf(run.casting()); ++position)
        counted += isDisabled(run, position) ? 0 : 1;
    return counted;
}

// The picture of the table and the result page, when the settings ask for them.
void writeResultPicture(CastingRun& run) {
    if (run.settings().writeResultPage == 1)
        run.results().writeResultPicture(run.state());
}

// A card clicked while the cards are opened: its face and name show, and a card not yet
// open is opened by hand and its meaning shown. True when it was opened now.
bool openByHand(CastingRun& run, int position) {
    if (isDisabled(run, position))
        return false;
    showFaceOf(run, position);
    run.table().raiseCard(position);
    if (run.state().namesEnabled)
        showNameOf(run, position);
    if (isOpen(run, position))
        return false;
    startDetached(playEffect(run, 3, EffectEnd::NotAwaited), QStringLiteral("Opening a card"));
    showMeaning(run, position);
    run.positions().positionOpen[position] = true;
    return true;
}

// The cards lie open until next: pointing at an open card or a special card shows its
// meaning, a double click the meaning of the other orientation, a click opens a card.
// Once the user has opened every card that counts, the table is pictured. Returns how
// many cards the user opened.
QCoro::Task<int> readTheCards(CastingRun& run) {
    int openedByHand = 0;
    for (;;) {
        const std::optional<Input> input =
            co_await run.input(InputKind::Next | InputKind::CardClick | InputKind::CardPointed |
                               InputKind::CardDoubleClick);
        const int position = input->card;
        const bool special = position > castingPositionCount;
        const bool readable = special || (isOpen(run, position) && !isDisabled(run, position));
        switch (input->kind) {
        case InputKind::CardClick:
            if (openByHand(run, position) && ++openedByHand == countedPositions(run))
                writeResultPicture(run);
            break;
        case InputKind::CardPointed:
            if (special)
                run.table().raiseSpecialCard(static_cast<SpecialCard>(position - meaningCardSlot));
            if (readable) {
                showMeaning(run, position);
                if (!special)
                    run.table().raiseCard(position);
            }
            break;
        case InputKind::CardDoubleClick:
            if (special || isOpen(run, position))
                showOppositeMeaning(run, position);
            break;
        default:
            co_return openedByHand;
        }
    }
}

// The end of an opening: the cards count as closed again, the meaning area empties, and an
// armed meaning card takes the card of its position.
void closeTheOpening(CastingRun& run) {
    TableView& table = run.table();
    run.positions().positionOpen.fill(false);
    for (MeaningBar bar : {MeaningBar::Upper, MeaningBar::Lower}) {
        table.setMeaningBarCaption(bar, QString());
        table.setMeaningBarText(bar, QString());
    }
    table.hideMeaningPanel();
    run.state().moveAllowed = false;
    if (run.state().specials.meaningCardShown)
        setMeaningCard(run.state(), table);
}

void showTheSignificator(CastingRun& run) {
    if (run.state().specials.significatorShown)
        run.table().showSpecialCard(SpecialCard::Significator);
}

} // namespace

QCoro::Task<> allowMovingCards(CastingRun& run, Operation) {
    run.state().moveAllowed = true;
    co_return;
}

QCoro::Task<> openAutomatically(CastingRun& run, Operation) {
    showTheSignificator(run);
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
    int openedByHand = 0;
    {
        const OpenCardsMovable movable(run);
        openedByHand = co_await readTheCards(run);
    }
    run.controls().setStartCaption(QString());
    co_await openAllCards(run);
    // Pictured already when the user opened every card that counts.
    if (openedByHand < countedPositions(run))
        writeResultPicture(run);
    closeTheOpening(run);
}

QCoro::Task<> showMeaningAreaOperation(CastingRun& run, Operation) {
    showMeaningArea(run);
    co_return;
}

QCoro::Task<> showMeaningCard(CastingRun& run, Operation) {
    SpecialCardState& specials = run.state().specials;
    if (specials.meaningCardShown)
        run.table().showSpecialCard(SpecialCard::MeaningCard);
    specials.meaningCardShown = true;
    co_return;
}

QCoro::Task<> showKeyCard(CastingRun& run, Operation) {
    run.table().showSpecialCard(SpecialCard::KeyCard);
    run.state().specials.keyCardShown = true;
    co_return;
}

} // namespace vellorin
