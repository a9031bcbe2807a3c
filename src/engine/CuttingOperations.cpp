// Cutting and reversing the deck: the deck lies face down in a row, the user chooses a cut
// place or presses the reverse button, the cards move one by one into their new order in
// a second row above, and the new order is laid out again for another round, until next.
// Orientations travel with their cards; no card is turned over.
#include "engine/CastingRun.h"
#include "engine/DeckArithmetic.h"
#include "engine/DeckRow.h"
#include "engine/Effects.h"
#include "engine/Glide.h"
#include "engine/Instructions.h"
#include "engine/Operations.h"
#include "engine/TableView.h"

#include <algorithm>

namespace vellorin {

namespace {

enum class Cut { Swap, Reverse };

int cardHeight(CastingRun& run) {
    return run.table().backSize(run.casting().deckKind, Placement::Vertical).height();
}

// The upper row lies a card's height and 50 pixels above the deck row.
int upperRowTop(CastingRun& run, int rowTop) {
    return rowTop - cardHeight(run) - 50;
}

void showOperationReadout(CastingRun& run, const QString& text) {
    if (run.settings().showCardOperations == 1)
        run.table().showOperationReadout(text);
}

// The deck places in the order a rearrangement puts them.
std::vector<int> placesAfter(int count, DeckCards (*rearranged)(const DeckCards&, int), int cut) {
    DeckCards places;
    for (int place = 1; place <= count; ++place)
        places.push_back({place, false});
    std::vector<int> order;
    for (const DeckCard& place : rearranged(places, cut))
        order.push_back(place.card);
    return order;
}

// One card of a cut into the upper row: with movement on it glides there over the others
// and then goes behind those already there, without it jumps there behind them.
QCoro::Task<> moveIntoTheUpperRow(CastingRun& run, int card, QPoint place, Cut cut) {
    TableView& table = run.table();
    if (!run.motion().cardsGlide) {
        table.lowerCard(card);
        table.moveCard(card, place);
        co_await run.eventTurn();
        co_await playEffect(run, 1);
        co_return;
    }
    if (cut == Cut::Swap)
        co_await run.pauseCounts(run.settings().shuffleDelay);
    table.raiseCard(card);
    co_await glideCardTo(run, card, place);
    table.moveCard(card, place);
    co_await playEffect(run, 1);
    co_await run.eventTurn();
    table.lowerCard(card);
}

// The cards of a round go one by one into the upper row in their new order, from its left
// end, then vanish from it one by one.
QCoro::Task<> moveTheRound(CastingRun& run, const std::vector<int>& order, QPoint upperRowLeft,
                           Cut cut) {
    {
        std::optional<RunHold> moving;
        if (run.motion().cardsGlide)
            moving.emplace(run.holdCardsMoving());
        QPoint place = upperRowLeft;
        for (int card : order) {
            co_await run.eventTurn();
            co_await run.pauseCounts(run.settings().cardDelay);
            co_await moveIntoTheUpperRow(run, card, place, cut);
            place.rx() += deckRowStep;
        }
    }
    co_await run.pauseCounts(run.settings().cardDelay);
    for (int card : order) {
        co_await run.pauseCounts(run.settings().cardDelay);
        co_await playEffect(run, 2);
        run.table().hideCard(card);
    }
}

QCoro::Task<> cutRounds(CastingRun& run, Cut cut) {
    const QString title = cut == Cut::Swap ? QStringLiteral("カット位置の前後を交換")
                                           : QStringLiteral("カット位置の前後の順番を反転");
    const auto rearranged = cut == Cut::Swap ? cutAndSwap : cutAndReverse;
    const RunHold nextEndsTheRounds = run.keepNextWhileMoving();
    TableView& table = run.table();
    // A second cut in a round says so, lest its line seem the first one's still.
    const Instruction asked{Step::CutDeck, ++run.reading().cutsThisRound};
    int rowTop = co_await layDeckRow(run);
    showOperationReadout(run, title);
    const int rowLeft = table.cardPlace(1).left();
    for (;;) {
        table.showSelectionReadout(QStringLiteral("カット位置選択"), rowTop - readoutAboveRow);
        // Cutting above the first card would leave one part empty.
        const std::optional<int> cutPlace =
            co_await chooseCutPlace(run, asked, [](int card) { return card != 1; });
        if (!cutPlace) {
            table.hideReadouts();
            co_await hideDeckRow(run, cut == Cut::Swap ? 2 : 1);
            co_return;
        }
        table.hideSelectionReadout();
        co_await moveTheRound(run, placesAfter(run.deckCount(), rearranged, *cutPlace),
                              QPoint(rowLeft, upperRowTop(run, rowTop)), cut);
        // The round is complete: the deck takes its new order.
        run.deck() = rearranged(run.deck(), *cutPlace);
        rowTop = co_await layDeckRow(run);
        showOperationReadout(run, title);
    }
}

QString reverseCaption(int count, bool fromTheLast) {
    return fromTheLast ? QStringLiteral("　反転 %1 ～ 1　").arg(count)
                       : QStringLiteral("　反転 1 ～ %1　").arg(count);
}

// The whole deck into the upper row in reversed order, the last card leftmost.
QCoro::Task<> reverseIntoTheUpperRow(CastingRun& run, int rowLeft, int rowRight, int top) {
    TableView& table = run.table();
    const int count = run.deckCount();
    if (!run.motion().cardsGlide) {
        for (int i = 1; i <= count; ++i) {
            co_await run.eventTurn();
            co_await run.pauseCounts(run.settings().cardDelay);
            const int card = count + 1 - i;
            table.lowerCard(card);
            table.moveCard(card, {rowLeft + deckRowStep * (i - 1), top});
            co_await playEffect(run, 1);
        }
        co_return;
    }
    const auto moving = run.holdCardsMoving();
    for (int card = 1; card <= count; ++card) {
        co_await run.eventTurn();
        co_await run.pauseCounts(run.settings().cardDelay);
        const QPoint place(rowRight - deckRowStep * (card - 1), top);
        table.raiseCard(card);
        co_await glideCardTo(run, card, place);
        table.moveCard(card, place);
        co_await playEffect(run, 1);
    }
}

} // namespace

QCoro::Task<> cutAndSwapOperation(CastingRun& run, Operation) {
    co_await cutRounds(run, Cut::Swap);
}

QCoro::Task<> cutAndReverseOperation(CastingRun& run, Operation) {
    co_await cutRounds(run, Cut::Reverse);
}

QCoro::Task<> reverseDeckOperation(CastingRun& run, Operation) {
    const QString title = QStringLiteral("カードの順番を反転する");
    const RunHold nextEndsTheRounds = run.keepNextWhileMoving();
    TableView& table = run.table();
    // A reversal counts among the round's cuts, so that a cut after it says it is the second.
    ++run.reading().cutsThisRound;
    int rowTop = co_await layDeckRow(run);
    showOperationReadout(run, title);
    const int count = run.deckCount();
    const int rowLeft = table.cardPlace(1).left();
    const int rowRight = count > 0 ? table.cardPlace(count).left() : rowLeft;
    // The caption says which way the next press turns the order, and alternates.
    bool fromTheLast = false;
    for (;;) {
        table.showReverseButton(reverseCaption(count, fromTheLast),
                                rowTop + cardHeight(run) + buttonBelowRow);
        fromTheLast = !fromTheLast;
        instruct(run, {Step::ReverseDeck});
        const std::optional<Input> input =
            co_await run.input(InputKind::ReversePressed | InputKind::Next);
        table.hideReverseButton();
        if (input->kind == InputKind::Next) {
            table.hideReadouts();
            co_await hideDeckRow(run, 2);
            co_return;
        }
        co_await reverseIntoTheUpperRow(run, rowLeft, rowRight, upperRowTop(run, rowTop));
        co_await run.pauseCounts(run.settings().cardDelay);
        for (int card = count; card >= 1; --card) {
            co_await run.eventTurn();
            co_await run.pauseCounts(run.settings().cardDelay);
            co_await playEffect(run, 2);
            table.hideCard(card);
        }
        run.deck() = reversedOrder(run.deck());
        rowTop = co_await layDeckRow(run);
        showOperationReadout(run, title);
    }
}

} // namespace vellorin
