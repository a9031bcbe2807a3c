// The course of the sequence: jumps back, the pause until next, the end of the casting.
#include "engine/CastingRun.h"
#include "engine/Instructions.h"
#include "engine/Operations.h"
#include "engine/TableProcedures.h"

namespace vellorin {

QCoro::Task<> jumpBack(CastingRun& run, Operation operation) {
    run.jumpTo(codeOf(operation) - codeOf(Operation::JumpToFirstLine) + 1);
    co_return;
}

QCoro::Task<> pauseUntilNext(CastingRun& run, Operation) {
    instruct(run,
             {.step = Step::Pause, .last = run.finalStep(), .clearsTable = run.castingEndsNext()});
    co_await run.next();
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
