#include "engine/Interpreter.h"

#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Instructions.h"
#include "engine/OperationTable.h"
#include "engine/TableProcedures.h"
#include "engine/TableView.h"

namespace vellorin {

namespace {

// The code at line `line` of the implicit clear followed by the casting's sequence.
Operation operationAt(const Casting& casting, int line) {
    return line == 0 ? Operation::ClearTable : casting.operations[line - 1];
}

QCoro::Task<> performOperation(CastingRun& run, Operation operation) {
    const OperationInfo* info = operationInfo(operation);
    if (!info)
        co_return;
    if (info->caption)
        run.controls().setStartCaption(*info->caption);
    if (info->perform)
        co_await info->perform(run, operation);
}

// Every operation ends with the start button in its normal look and without a caption.
void afterOperation(CastingRun& run) {
    run.table().hideInstructions();
    run.controls().setStartCaption(QString());
    run.controls().showStartButtonSelected(false);
    run.controls().showStartButtonRaised();
}

// Whether a line after `line` asks the user for anything: a step that waits, or a jump back
// that goes round again. A pause only holds what the table shows.
bool laterLinesWait(const Casting& casting, int line) {
    const int lines = static_cast<int>(casting.operations.size());
    for (int later = line + 1; later <= lines; ++later) {
        const OperationInfo* info = operationInfo(operationAt(casting, later));
        if (info && info->asksTheUser)
            return true;
    }
    return false;
}

// The operation that follows `line`, passing over the reserved codes that do nothing.
std::optional<Operation> operationAfter(const Casting& casting, int line) {
    const int lines = static_cast<int>(casting.operations.size());
    for (int later = line + 1; later <= lines; ++later) {
        const OperationInfo* info = operationInfo(operationAt(casting, later));
        if (info && info->perform)
            return operationAt(casting, later);
    }
    return std::nullopt;
}

bool deckCannotFillThePositions(CastingRun& run) {
    return static_cast<int>(run.deck().size()) < run.casting().positionCount;
}

// A sequence that jumps back without having waited for anything since its last jump would
// go round and round as fast as the machine runs: it pauses there until the user goes on.
QCoro::Task<> pauseIfItWentRoundWithoutWaiting(CastingRun& run, int& waitsAtLastJump) {
    if (run.waitsSoFar() == waitsAtLastJump) {
        if (const auto& caption = operationInfo(Operation::Pause)->caption)
            run.controls().setStartCaption(*caption);
        instruct(run, {Step::Pause});
        co_await run.next();
        afterOperation(run);
    }
    waitsAtLastJump = run.waitsSoFar();
}

} // namespace

QCoro::Task<int> runSequence(std::shared_ptr<CastingRun> run) {
    try {
        clearTable(*run);
        const int lines = static_cast<int>(run->casting().operations.size());
        run->controls().showStartButtonRaised();
        int waitsAtLastJump = run->waitsSoFar();
        for (int line = 0;;) {
            if (run->hasEnded())
                co_return 0;
            if (deckCannotFillThePositions(*run)) {
                // The reading is dropped; the casting on the table is as it was chosen.
                run->end(RunEnd::Stopped);
                clearTable(*run);
                co_return 0;
            }
            run->setFinalStep(!laterLinesWait(run->casting(), line));
            run->setComingOperation(operationAfter(run->casting(), line));
            co_await performOperation(*run, operationAt(run->casting(), line));
            if (run->hasEnded())
                co_return 0;
            run->operationDone();
            afterOperation(*run);
            if (const int jump = run->takeJump()) {
                co_await pauseIfItWentRoundWithoutWaiting(*run, waitsAtLastJump);
                clearTable(*run);
                run->reading().cutsThisRound = 0;
                line = jump - 2;
            }
            ++line;
            co_await run->eventTurn();
            if (line > lines) {
                // The reading is over: its casting button looks as the others again.
                run->controls().showChosenCasting(0);
                instruct(*run, {Step::ReadingEnded});
                co_return -1;
            }
        }
    } catch (const RunEnded&) {
        // Stopped, replaced by a new run or closed with the table: what the run left on the
        // table now belongs to whoever ended it.
    }
    co_return 0;
}

} // namespace vellorin
