/*
 * Lays the deck face down as one overlapping row, lets the user click a cut place in it, and takes
 * it away card by card. placeDeckRow only positions hidden backs. layDeckRow clears the table,
 * places and names the row, then reveals it, and chooseCutPlace and hideDeckRow work on that laid
 * row.
 */
#include "engine/DeckRow.h"

#include "datafiles/RecordNumbers.h"
#include "datafiles/TableGeometry.h"
#include "engine/CardNaming.h"
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/Instructions.h"
#include "engine/OfferedCards.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"

#include <algorithm>

namespace vellorin {

int placeDeckRow(TableView& table, int count, DeckKind kind, QSize centredFor) {
    const TableGeometry geometry = measureTable(table.tableSize());
    std::int32_t right = 0, top = 0;
    // The row's right edge lies half the row's width beyond the centre, less half a back's width;
    // 10 cards and a 60-pixel back put it 15 pixels right of the centre.
    assignRounded(geometry.tableCentreX + (count * deckRowStep - centredFor.width()) / 2.0, right);
    assignRounded(geometry.tableCentreY - centredFor.height() / 2.0, top);
    for (int i = 1; i <= count; ++i) {
        // Cards are moved from count down to 1, so card 1 lands leftmost, count steps left of the
        // right edge, and, being raised last, lies on top.
        const int d = count + 1 - i;
        table.hideCard(d);
        table.showBack(i, kind, Placement::Vertical);
        table.moveCard(d, {right - i * deckRowStep, top});
        table.raiseCard(d);
    }
    return top;
}

QCoro::Task<int> layDeckRow(CastingRun& run) {
    const auto moving = run.holdCardsMoving();
    TableView& table = run.table();
    clearTable(run);
    const DeckKind kind = run.casting().deckKind;
    const int count = run.deckCount();
    const int top = placeDeckRow(table, count, kind, table.backSize(kind, Placement::Vertical));
    nameDeckCards(run, count);
    run.noteDeckLaidOut();
    for (int j = count; j >= 1; --j) {
        co_await run.pauseCounts(run.settings().cardDelay);
        co_await playEffect(run, 1);
        table.showCard(j);
    }
    co_return top;
}

QCoro::Task<std::optional<int>> chooseCutPlace(CastingRun& run, Instruction asked,
                                               std::function<bool(int)> allowed) {
    const OfferedCards offered(run, rowCardsWhere(run.deckCount(), allowed));
    for (;;) {
        instruct(run, asked);
        const std::optional<Input> input =
            co_await run.input(InputKind::CardClick | InputKind::Next);
        if (input->kind == InputKind::Next)
            co_return std::nullopt;
        // A click on a place that is not allowed repeats the instruction and waits again.
        if (allowed(input->card))
            co_return input->card;
    }
}

QCoro::Task<> hideDeckRow(CastingRun& run, int effect) {
    for (int card = 1; card <= run.deckCount(); ++card) {
        co_await run.eventTurn();
        co_await run.pauseCounts(run.settings().cardDelay);
        co_await playEffect(run, effect);
        run.table().hideCard(card);
    }
}

} // namespace vellorin
