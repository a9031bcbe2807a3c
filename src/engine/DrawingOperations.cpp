// Drawing the cards from the face-down deck row: at an interval from a clicked card, the
// cards the user clicks, or cards the program picks at random; and choosing the
// significator out of the whole card set.
#include "datafiles/MeaningTables.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/TableGeometry.h"
#include "engine/CardNaming.h"
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/DeckArithmetic.h"
#include "engine/DeckRow.h"
#include "engine/Effects.h"
#include "engine/Glide.h"
#include "engine/Instructions.h"
#include "engine/OfferedCards.h"
#include "engine/Operations.h"
#include "engine/ResultKeeper.h"
#include "engine/SpecialCards.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <vector>

namespace vellorin {

namespace {

// A picked card stands this many pixels above the row.
constexpr int raisedBy = 10;
// The name of the rune pointed at in the significator's row stands this far below it.
constexpr int nameBelowRow = 30;
// Without a clicked start, the interval draw counts from this place.
constexpr int defaultInterval = 7;

// What the cards of a row stand for: the deck's places, picked by raising them, or the card
// set in number order.
enum class RowCards { DeckPlaces, CardSet };

// The face-down row of the deck, its cards picked by raising them.
class Row {
public:
    Row(CastingRun& run, int top, RowCards cards = RowCards::DeckPlaces)
        : run(run), top(top), cards(cards) {}

    bool isRaised(int card) const { return run.table().cardPlace(card).top() == top - raisedBy; }
    void raise(int card) {
        moveTo(card, top - raisedBy);
        namePick(card, true);
    }
    void lower(int card) {
        moveTo(card, top);
        namePick(card, false);
    }
    int bottom() const {
        return top + run.table().backSize(run.casting().deckKind, Placement::Vertical).height();
    }

    const int top;

private:
    void moveTo(int card, int cardTop) {
        run.table().moveCard(card, {run.table().cardPlace(card).x(), cardTop});
    }
    void namePick(int card, bool picked) {
        if (cards == RowCards::DeckPlaces)
            nameDeckCard(run, card, picked);
    }

    CastingRun& run;
    const RowCards cards;
};

// Where the drawn cards gather: the vertical back centred on the table.
QPoint centreTarget(CastingRun& run) {
    const TableGeometry table = measureTable(run.table().tableSize());
    const QSize back = run.table().backSize(run.casting().deckKind, Placement::Vertical);
    std::int32_t left = 0, top = 0;
    assignRounded(table.tableCentreX - back.width() / 2.0, left);
    assignRounded(table.tableCentreY - back.height() / 2.0, top);
    return {left, top};
}

void showReadouts(CastingRun& run, const QString& operation, int selectionTop) {
    if (run.settings().showCardOperations == 1)
        run.table().showOperationReadout(operation);
    run.table().showSelectionReadout(QStringLiteral("カード選択"), selectionTop);
}

// The positions take the cards of the deck places given, in that order.
void fillPositions(CastingRun& run, const std::vector<int>& places) {
    for (std::size_t i = 0; i < places.size() && i < castingPositionCount; ++i) {
        PositionCard& position = run.reading().position(static_cast<int>(i) + 1);
        position.card = run.deck()[places[i] - 1];
        position.drawnDeckPlace = places[i];
    }
}

// The interval walk from `step` fills the positions; the drawn cards rise one by one.
QCoro::Task<> drawAtInterval(CastingRun& run, Row& row, int step) {
    fillPositions(run, intervalWalk(run.deckCount(), step));
    for (int i = 1; i <= run.casting().positionCount; ++i) {
        row.raise(run.reading().position(i).drawnDeckPlace);
        co_await run.eventTurn();
        co_await run.pauseCounts(run.settings().cardDelay);
    }
}

// Every card back into the row, then the walk from place 7: what a draw falls back on.
QCoro::Task<> drawFromTheDefaultInterval(CastingRun& run, Row& row) {
    for (int card = 1; card <= run.deckCount(); ++card)
        row.lower(card);
    co_await drawAtInterval(run, row, defaultInterval);
}

// The row goes: with movement on, the drawn cards glide to the table centre.
QCoro::Task<> finishTheDraw(CastingRun& run, Row& row) {
    TableView& table = run.table();
    const SettingsRecord& settings = run.settings();
    if (!run.motion().cardsGlide) {
        for (int card = 1; card <= run.deckCount(); ++card) {
            co_await run.eventTurn();
            co_await run.pauseCounts(settings.cardDelay);
            co_await playEffect(run, 2);
            table.hideCard(card);
        }
        co_return;
    }
    const auto moving = run.holdCardsMoving();
    for (int card = 1; card <= run.deckCount(); ++card) {
        co_await run.eventTurn();
        co_await run.pauseCounts(settings.cardDelay);
        co_await playEffect(run, 2);
        if (row.isRaised(card))
            row.lower(card);
        else
            table.hideCard(card);
    }
    const QPoint target = centreTarget(run);
    for (int i = 1; i <= run.casting().positionCount; ++i) {
        co_await run.eventTurn();
        const int card = run.reading().position(i).drawnDeckPlace;
        table.raiseCard(card);
        co_await glideCardTo(run, card, target);
        table.moveCard(card, target);
        co_await playEffect(run, 2);
    }
}

// A set of as many places as there are positions, raised one by one: each picked among ten
// candidates drawn from a generator seeded from the clock, a place picked twice picked
// again. A deck smaller than the positions gives what it has.
QCoro::Task<std::vector<int>> pickAtRandom(CastingRun& run, Row& row) {
    const int count = run.deckCount();
    const int wanted = std::min(run.casting().positionCount, count);
    for (int card = 1; card <= count; ++card)
        row.lower(card);
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < wanted) {
        int candidates[10];
        for (int& candidate : candidates) {
            run.random().seedFromClock();
            candidate = static_cast<int>(count * run.random().draw()) + 1;
        }
        const int place = candidates[static_cast<int>(10 * run.random().draw())];
        if (std::find(chosen.begin(), chosen.end(), place) != chosen.end())
            continue;
        chosen.push_back(place);
        row.raise(place);
        co_await playEffect(run, 1);
        co_await run.eventTurn();
    }
    co_return chosen;
}

bool everyCard(int) {
    return true;
}

// Every card of the row while positions are left to fill, else only the picked ones, which a
// click puts back.
std::vector<int> cardsToPickOrPutBack(int count, std::vector<int> picked, int wanted) {
    if (static_cast<int>(picked.size()) < wanted)
        return rowCardsWhere(count, everyCard);
    std::sort(picked.begin(), picked.end());
    return picked;
}

// An armed meaning card stays out of the significator's choice; 0 when none is.
int meaningCardKeptOut(const Reading& reading) {
    return reading.meaningCardArmed && reading.meaningCard ? reading.meaningCard->card.card : 0;
}

// The whole card set in card-number order, card 1 on the left and on top, centred as tarot
// backs are; an armed meaning card stays out of the choice. Returns the row's top.
QCoro::Task<int> layTheCardSet(CastingRun& run, int count) {
    TableView& table = run.table();
    clearTable(run);
    const int top = placeDeckRow(table, count, run.casting().deckKind,
                                 table.backSize(DeckKind::Tarot, Placement::Vertical));
    nameCardSet(run, count);
    run.noteDeckLaidOut();
    const int meaningCard = meaningCardKeptOut(run.reading());
    for (int card = count; card >= 1; --card) {
        co_await run.pauseCounts(run.settings().cardDelay);
        if (card != meaningCard)
            run.table().showCard(card);
    }
    co_return top;
}

// The card set lies face down: the rune pointed at is named under the row.
void nameTheRune(CastingRun& run, const Row& row, int card) {
    if (run.casting().deckKind != DeckKind::Rune || card < 1 || card > runeCardCount)
        return;
    const TableGeometry table = measureTable(run.table().tableSize());
    run.table().hideCardNames();
    run.table().showCardName(card, run.program().meanings.runeNames[card],
                             {table.tableCentreX, row.bottom() + nameBelowRow});
}

// The card set goes: card by card without movement; with it, the cards not chosen vanish
// and the chosen one glides to the table centre.
QCoro::Task<> putTheCardSetAway(CastingRun& run, Row& row, int count, int chosen) {
    TableView& table = run.table();
    const std::int32_t cardDelay = run.settings().cardDelay;
    if (!run.motion().cardsGlide) {
        for (int card = 1; card <= count; ++card) {
            table.hideCard(card);
            co_await run.pauseCounts(cardDelay);
        }
        co_return;
    }
    const auto moving = run.holdCardsMoving();
    for (int card = 1; card <= count; ++card) {
        if (row.isRaised(card))
            row.lower(card);
        else
            table.hideCard(card);
        co_await run.pauseCounts(cardDelay);
    }
    if (chosen != 0) {
        const QPoint target = centreTarget(run);
        table.raiseCard(chosen);
        co_await glideCardTo(run, chosen, target);
        table.moveCard(chosen, target);
    }
}

// After every draw the key card is chosen from what is left of the deck, and the draw
// becomes the newest result.
QCoro::Task<> finishDrawing(CastingRun& run, Row& row) {
    run.table().hideReadouts();
    co_await finishTheDraw(run, row);
    setKeyCard(run);
    run.results().recordResult(run.casting(), run.reading());
}

} // namespace

QCoro::Task<> drawAtInterval(CastingRun& run, Operation) {
    Row row(run, co_await layDeckRow(run));
    showReadouts(run, QStringLiteral("等間隔でカードを引く"), row.top - readoutAboveRow);
    instruct(run, {Step::DrawAtInterval});
    std::optional<Input> start;
    {
        const OfferedCards offered(run, rowCardsWhere(run.deckCount(), everyCard));
        start = co_await run.input(InputKind::CardClick | InputKind::Next);
    }
    run.controls().showStartButtonPressed();
    if (start->kind == InputKind::CardClick) {
        const std::vector<int> walk = intervalWalk(run.deckCount(), start->card);
        co_await drawAtInterval(run, row, start->card);
        // The deck takes the order of the walk.
        DeckCards walked;
        for (int place : walk)
            walked.push_back(run.deck()[place - 1]);
        run.deck() = std::move(walked);
    } else {
        co_await drawAtInterval(run, row, defaultInterval);
    }
    co_await finishDrawing(run, row);
}

QCoro::Task<> drawFreely(CastingRun& run, Operation) {
    Row row(run, co_await layDeckRow(run));
    showReadouts(run, QStringLiteral("任意の位置のカードを引く"), row.top - readoutAboveRaisedRow);
    const int wanted = run.casting().positionCount;
    std::vector<int> picked;
    {
        OfferedCards offered(run);
        for (;;) {
            instruct(run, {Step::DrawFreely, static_cast<int>(picked.size()), wanted});
            offered.offer(cardsToPickOrPutBack(run.deckCount(), picked, wanted));
            const std::optional<Input> input =
                co_await run.input(InputKind::CardClick | InputKind::Next);
            if (input->kind == InputKind::Next)
                break;
            const int card = input->card;
            co_await playEffect(run, 1, EffectEnd::NotAwaited);
            if (row.isRaised(card)) {
                row.lower(card);
                std::erase(picked, card);
            } else if (static_cast<int>(picked.size()) < wanted) {
                row.raise(card);
                picked.push_back(card);
            }
        }
    }
    run.controls().showStartButtonPressed();
    if (static_cast<int>(picked.size()) == wanted)
        // The positions receive the cards in the order the user picked them.
        fillPositions(run, picked);
    else
        co_await drawFromTheDefaultInterval(run, row);
    co_await finishDrawing(run, row);
}

QCoro::Task<> drawAtRandom(CastingRun& run, Operation) {
    Row row(run, co_await layDeckRow(run));
    if (run.settings().showCardOperations == 1)
        run.table().showOperationReadout(QStringLiteral("乱数でカードを引く"));
    run.table().showSelectButton(row.bottom() + buttonBelowRow);
    std::vector<int> chosen;
    for (;;) {
        instruct(run, {Step::DrawAtRandom, chosen.empty() ? 0 : 1});
        if ((co_await run.input(InputKind::SelectPressed | InputKind::Next))->kind ==
            InputKind::Next)
            break;
        // Each press throws the earlier pick away and picks a whole new set.
        chosen = co_await pickAtRandom(run, row);
    }
    run.controls().showStartButtonPressed();
    run.table().hideSelectButton();
    if (static_cast<int>(chosen.size()) == run.casting().positionCount) {
        // The positions receive the chosen cards in deck order, not in the order picked.
        std::sort(chosen.begin(), chosen.end());
        fillPositions(run, chosen);
    } else {
        co_await drawFromTheDefaultInterval(run, row);
    }
    co_await finishDrawing(run, row);
}

QCoro::Task<> chooseSignificator(CastingRun& run, Operation) {
    Reading& reading = run.reading();
    if (reading.significatorChosen)
        co_return;
    const int count =
        run.casting().deckKind == DeckKind::Rune ? runeCardCount : castingPositionCount;
    Row row(run, co_await layTheCardSet(run, count), RowCards::CardSet);
    showReadouts(run, QStringLiteral("象徴札を選択"), row.top - readoutAboveRaisedRow);
    std::optional<Input> choice;
    {
        const int keptOut = meaningCardKeptOut(reading);
        const OfferedCards offered(run,
                                   rowCardsWhere(count, [&](int card) { return card != keptOut; }));
        for (;;) {
            instruct(run, {Step::ChooseSignificator});
            choice =
                co_await run.input(InputKind::CardClick | InputKind::Next | InputKind::CardPointed);
            if (choice->kind != InputKind::CardPointed)
                break;
            nameTheRune(run, row, choice->card);
        }
    }
    run.table().hideCardNames();
    run.controls().showStartButtonPressed();
    const int chosen = choice->kind == InputKind::CardClick ? choice->card : 0;
    if (chosen != 0) {
        row.raise(chosen);
        setSignificator(run, chosen);
    }
    reading.significatorChosen = chosen != 0;
    run.table().hideReadouts();
    co_await putTheCardSetAway(run, row, count, chosen);
}

} // namespace vellorin
