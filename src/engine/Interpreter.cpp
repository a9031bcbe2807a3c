#include "engine/Interpreter.h"

#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/OperationTable.h"
#include "engine/Operations.h"
#include "engine/TableProcedures.h"

namespace vellorin {

namespace {

// The code at line `line` of "00" + the casting's sequence, counting from 0.
int codeAt(const QString& lines, int line) {
    return operationCodeValue(lines.mid(2 * line, 2));
}

QCoro::Task<> performOperation(CastingRun& run, int code) {
    if (code < 0 || code >= operationCodeCount)
        co_return;
    if (const auto& caption = operationTable()[code].caption)
        run.controls().setStartCaption(*caption);
    if (const Perform perform = performerOf(static_cast<Operation>(code)))
        co_await perform(run, static_cast<Operation>(code));
}

// Every operation ends with the start button in its normal look and without a caption.
void afterOperation(CastingRun& run) {
    run.controls().setStartCaption(QString());
    run.controls().showStartButtonSelected(false);
    run.controls().showStartButtonRaised();
}

bool deckCannotFillThePositions(const CastingDefinition& casting) {
    return casting.deckCount < casting.castingCardCount;
}

// A sequence that jumps back without having waited for anything since its last jump would
// go round and round as fast as the machine runs: it pauses there until the user goes on.
QCoro::Task<> pauseIfItWentRoundWithoutWaiting(CastingRun& run, int& waitsAtLastJump) {
    if (run.waitsSoFar() == waitsAtLastJump) {
        if (const auto& caption = operationTable()[codeOf(Operation::Pause)].caption)
            run.controls().setStartCaption(*caption);
        co_await run.next();
        afterOperation(run);
    }
    waitsAtLastJump = run.waitsSoFar();
}

} // namespace

QCoro::Task<int> runSequence(std::shared_ptr<CastingRun> run) {
    CastingState& state = run->state();
    try {
        clearTable(state, run->table());
        const QString lines = QStringLiteral("00") + state.casting.operationSequence;
        run->controls().showStartButtonRaised();
        int waitsAtLastJump = run->waitsSoFar();
        for (int line = 0;;) {
            if (run->hasEnded())
                co_return 0;
            if (deckCannotFillThePositions(state.casting)) {
                run->end(RunEnd::Stopped);
                resetTable(run->program(), state, run->table(), run->controls(),
                           state.currentCasting);
                clearTable(state, run->table());
                co_return 0;
            }
            co_await performOperation(*run, codeAt(lines, line));
            if (run->hasEnded())
                co_return 0;
            afterOperation(*run);
            if (const int jump = run->takeJump()) {
                co_await pauseIfItWentRoundWithoutWaiting(*run, waitsAtLastJump);
                clearTable(state, run->table());
                line = jump - 2;
            }
            ++line;
            co_await run->eventTurn();
            if (line > state.casting.operationCount)
                co_return -1;
        }
    } catch (const RunEnded&) {
        // Stopped, replaced by a new run or closed with the table: what the run left on the
        // table now belongs to whoever ended it.
    }
    co_return 0;
}

} // namespace vellorin
