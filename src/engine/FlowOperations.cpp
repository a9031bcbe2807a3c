// The course of the sequence: jumps back, the pause until next, the end of the casting.
#include "engine/CastingRun.h"
#include "engine/Instructions.h"
#include "engine/OfferedCards.h"
#include "engine/Operations.h"
#include "engine/ReadingTheCards.h"
#include "engine/TableProcedures.h"

namespace vellorin {

QCoro::Task<> jumpBack(CastingRun& run, Operation operation) {
    run.jumpTo(codeOf(operation) - codeOf(Operation::JumpToFirstLine) + 1);
    co_return;
}

// The cards of an opening are still read while the pause holds them on the table.
QCoro::Task<> pauseUntilNext(CastingRun& run, Operation) {
    if (!run.reading().cardsLieOpen) {
        instruct(run, goingOn(run, Step::Pause));
        co_await run.next();
        co_return;
    }
    const OfferedCards offered(run, openCardsToRead(run));
    for (;;) {
        instruct(run, goingOn(run, Step::Pause));
        const std::optional<Input> input = co_await run.input(
            InputKind::Next | InputKind::CardPointed | InputKind::CardDoubleClick);
        if (input->kind == InputKind::Next)
            co_return;
        readPointedCard(run, *input);
    }
}

// The casting ends: the run stops after this operation and the table is as at start-up.
QCoro::Task<> endCastingOperation(CastingRun& run, Operation) {
    run.end(RunEnd::Stopped);
    clearTable(run);
    showEmptyTable(run.program(), run.table(), run.controls());
    run.castingEnded();
    co_return;
}

} // namespace vellorin
