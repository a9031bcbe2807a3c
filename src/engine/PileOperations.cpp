// Turning piles end for end: the whole deck as one pile, or the deck cut into two or three
// piles at places the user clicks. Under each pile its end marks say which end is the top;
// a click on them turns the pile, and piles may be swapped by dragging one onto another.
// At next the piles are stacked again, upper first, every card of a turned pile reversed.
#include "datafiles/RecordNumbers.h"
#include "datafiles/TableGeometry.h"
#include "engine/CardNaming.h"
#include "engine/CastingRun.h"
#include "engine/DeckArithmetic.h"
#include "engine/DeckRow.h"
#include "engine/Effects.h"
#include "engine/Glide.h"
#include "engine/Instructions.h"
#include "engine/Operations.h"
#include "engine/Piles.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"
#include "platform/Durations.h"

#include <algorithm>

namespace vellorin {

namespace {

constexpr int upperSlot = 0;
constexpr int middleSlot = 1;
constexpr int lowerSlot = 2;

enum class PileMode { WholeDeck, SeparatePiles };

int rounded(double value) {
    std::int32_t result = 0;
    assignRounded(value, result);
    return result;
}

// Where an item of `size` lies in a slot: centred across the table, its middle at a quarter,
// a half or three quarters of the table's height.
QPoint slotPlace(CastingRun& run, int slot, QSize size) {
    const TableGeometry table = measureTable(run.table().tableSize());
    const double heightShare[] = {0.5, 1.0, 1.5};
    return {rounded(table.tableCentreX - size.width() / 2.0),
            rounded(table.tableCentreY * heightShare[slot] - size.height() / 2.0)};
}

QSize pileSize(CastingRun& run) {
    return run.table().backSize(run.casting().deckKind, Placement::Horizontal);
}

// With the common meaning shown there is no orientation to choose, and no marks.
bool endMarksOffered(CastingRun& run) {
    return !run.casting().meaningDisplay.common;
}

void showOperationReadout(CastingRun& run, const QString& text) {
    if (run.settings().showCardOperations == 1)
        run.table().showOperationReadout(text);
}

void showCaptions(CastingRun& run, int slot, const Pile& pile) {
    run.table().setPileCaptions(slot, rangeCaption(pile), endMarksCaption(pile.turned));
    namePile(run, slot, pile);
}

void showPileIn(CastingRun& run, int slot, const Pile& pile) {
    showCaptions(run, slot, pile);
    run.table().showPile(slot, run.casting().deckKind, slotPlace(run, slot, pileSize(run)),
                         endMarksOffered(run));
}

// While the piles lie ready, they may be swapped by dragging.
class PilesMovable {
public:
    explicit PilesMovable(TableView& table) : table(table) { table.setPilesDraggable(true); }
    ~PilesMovable() { table.setPilesDraggable(false); }
    PilesMovable(const PilesMovable&) = delete;
    PilesMovable& operator=(const PilesMovable&) = delete;

private:
    TableView& table;
};

// The row's cards at `places` gather where the pile of `slot` lies, in that order, and the
// pile takes their place: with movement on they glide there first, without they vanish one
// by one under the pile.
QCoro::Task<> formPile(CastingRun& run, PileSlots& piles, int slot, Pile pile,
                       const std::vector<int>& places) {
    piles[slot] = pile;
    TableView& table = run.table();
    if (!run.motion().cardsGlide) {
        showPileIn(run, slot, pile);
        for (int place : places) {
            co_await run.eventTurn();
            co_await run.pauseCounts(run.settings().cardDelay);
            co_await playEffect(run, 1);
            table.hideCard(place);
        }
        co_return;
    }
    const auto moving = run.holdCardsMoving();
    const QPoint target =
        slotPlace(run, slot, table.backSize(run.casting().deckKind, Placement::Vertical));
    for (int place : places) {
        co_await run.eventTurn();
        co_await run.pauseCounts(run.settings().cardDelay);
        co_await glideCardTo(run, place, target);
        table.moveCard(place, target);
        co_await playEffect(run, 1);
    }
    for (int place : places)
        table.hideCard(place);
    showPileIn(run, slot, pile);
}

std::vector<int> placesFromTo(int first, int last) {
    std::vector<int> places;
    for (int place = first; first <= last ? place <= last : place >= last;
         first <= last ? ++place : --place)
        places.push_back(place);
    return places;
}

// The piles lie ready until next: a click on a pile's marks turns it, a pile dropped on
// another swaps the two. Turning the whole deck turns its cards at once.
QCoro::Task<> turnAndSwapPiles(CastingRun& run, PileSlots& piles, PileMode mode) {
    std::optional<PilesMovable> movable;
    if (mode == PileMode::SeparatePiles)
        movable.emplace(run.table());
    for (;;) {
        instruct(run, {.step = Step::TurnPiles,
                       .canTurn = endMarksOffered(run),
                       .canSwap = mode == PileMode::SeparatePiles});
        const std::optional<Input> input = co_await run.input(
            InputKind::Next | InputKind::PileEndMarksClicked | InputKind::PileDropped);
        if (input->kind == InputKind::Next)
            co_return;
        const int pile = input->pile;
        if (pile < 0 || pile > 2 || !piles[pile])
            continue;
        if (input->kind == InputKind::PileEndMarksClicked) {
            if (!endMarksOffered(run))
                continue;
            co_await playEffect(run, 1, EffectEnd::NotAwaited);
            piles[pile]->turned = !piles[pile]->turned;
            showCaptions(run, pile, *piles[pile]);
            if (mode == PileMode::WholeDeck)
                run.deck() = turnedEndForEnd(run.deck());
            continue;
        }
        const int onto = input->dropPile;
        if (mode == PileMode::WholeDeck || onto < 0 || onto > 2 || onto == pile || !piles[onto])
            continue;
        co_await playEffect(run, 1, EffectEnd::NotAwaited);
        swapPiles(piles, pile, onto);
        showCaptions(run, pile, *piles[pile]);
        showCaptions(run, onto, *piles[onto]);
    }
}

// The piles stacked again into the deck; with movement on the lower and then the upper pile
// glide onto the middle of the table.
QCoro::Task<> stackThePiles(CastingRun& run, const DeckCards& cards, const PileSlots& piles) {
    run.deck() = restackedDeck(cards, piles);
    TableView& table = run.table();
    table.hideReadouts();
    table.hidePileCaptions();
    if (!run.motion().cardsGlide)
        co_return;
    const auto moving = run.holdCardsMoving();
    for (int slot : {lowerSlot, upperSlot}) {
        if (!piles[slot])
            continue;
        const QPoint from = table.pilePlace(slot).topLeft();
        const Glide glide{from, slotPlace(run, middleSlot, pileSize(run)) - from,
                          run.settings().moveFrames, frameInterval};
        for (int k = 1; k <= glide.frames; ++k) {
            co_await run.pause(glide.pace);
            table.movePile(slot, glideFrame(glide, k));
        }
    }
}

void askForACut(CastingRun& run, int rowTop) {
    run.table().showSelectionReadout(QStringLiteral("カット位置選択"), rowTop - readoutAboveRow);
}

// The deck laid out in a row to be cut into piles, with what the operation does. Returns
// the row's top.
QCoro::Task<int> layTheRowToCut(CastingRun& run, const QString& title) {
    const int rowTop = co_await layDeckRow(run);
    showOperationReadout(run, title);
    askForACut(run, rowTop);
    co_return rowTop;
}

// Next before the piles were all formed: the deck stays as it was and the row goes.
QCoro::Task<> abandonThePiles(CastingRun& run) {
    run.table().hideReadouts();
    run.table().hidePileCaptions();
    co_await hideDeckRow(run, 2);
}

} // namespace

QCoro::Task<> turnWholeDeck(CastingRun& run, Operation) {
    const RunHold nextEndsTheChoice = run.keepNextWhileMoving();
    TableView& table = run.table();
    clearTable(run);
    showOperationReadout(run, QStringLiteral("カードの天地を選択"));
    PileSlots piles;
    piles[middleSlot] = Pile{1, run.deckCount()};
    showPileIn(run, middleSlot, *piles[middleSlot]);
    co_await turnAndSwapPiles(run, piles, PileMode::WholeDeck);
    table.hideReadouts();
    clearTable(run);
}

QCoro::Task<> turnTwoPiles(CastingRun& run, Operation) {
    const RunHold nextEndsTheChoice = run.keepNextWhileMoving();
    TableView& table = run.table();
    const int count = run.deckCount();
    const DeckCards cards = run.deck();
    co_await layTheRowToCut(run, QStringLiteral("２分割してパイルの天地を選択"));
    const std::optional<int> cut = co_await chooseCutPlace(run, {Step::CutIntoPiles, 0, 1},
                                                           [](int card) { return card != 1; });
    if (!cut) {
        co_await abandonThePiles(run);
        co_return;
    }
    table.hideSelectionReadout();
    PileSlots piles;
    co_await formPile(run, piles, upperSlot, {1, *cut - 1}, placesFromTo(*cut - 1, 1));
    co_await formPile(run, piles, lowerSlot, {*cut, count}, placesFromTo(*cut, count));
    co_await turnAndSwapPiles(run, piles, PileMode::SeparatePiles);
    co_await stackThePiles(run, cards, piles);
}

QCoro::Task<> turnThreePiles(CastingRun& run, Operation) {
    const RunHold nextEndsTheChoice = run.keepNextWhileMoving();
    TableView& table = run.table();
    const int count = run.deckCount();
    const DeckCards cards = run.deck();
    const int rowTop = co_await layTheRowToCut(run, QStringLiteral("３分割してパイルの天地を選択"));
    // Each cut leaves at least one card on both sides of it.
    const std::optional<int> first = co_await chooseCutPlace(
        run, {Step::CutIntoPiles, 0, 2}, [count](int card) { return card != 1 && card != count; });
    if (!first) {
        co_await abandonThePiles(run);
        co_return;
    }
    table.hideSelectionReadout();
    PileSlots piles;
    co_await formPile(run, piles, upperSlot, {1, *first - 1}, placesFromTo(*first - 1, 1));
    askForACut(run, rowTop);
    const std::optional<int> second = co_await chooseCutPlace(
        run, {Step::CutIntoPiles, 1, 2}, [&](int card) { return card > *first && card <= count; });
    if (!second) {
        co_await abandonThePiles(run);
        co_return;
    }
    table.hideSelectionReadout();
    co_await formPile(run, piles, lowerSlot, {*second, count}, placesFromTo(*second, count));
    for (int place = *first; place < *second; ++place) {
        co_await run.pauseCounts(run.settings().cardDelay);
        table.hideCard(place);
    }
    piles[middleSlot] = Pile{*first, *second - 1};
    showPileIn(run, middleSlot, *piles[middleSlot]);
    co_await turnAndSwapPiles(run, piles, PileMode::SeparatePiles);
    co_await stackThePiles(run, cards, piles);
}

} // namespace vellorin
