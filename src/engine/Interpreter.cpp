#include "engine/Interpreter.h"

#include "engine/EngineWaits.h"
#include "engine/OperationTable.h"
#include "engine/Operations.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/BevelGeometry.h"
#include "table/LabelButton.h"

#include <QTimer>

namespace vellorin {

namespace {

// The code at entry `entry` of the run string "00" + the casting's sequence.
int codeAt(const QString& run, int entry) {
    return operationCodeValue(run.mid(2 * entry, 2));
}

// Every code's fixed step after it ran: the start button back to its normal look.
void AFTER_OPERATION(MAIN_P& window, int) {
    if (program().engine.stopRequested == 1)
        return;
    window.Label2[2]->setText(QString());
    window.Label2[2]->showSelectedLook(false);
    window.drawStartButton(bevelRaised);
}

} // namespace

QCoro::Task<int> RUN_SEQUENCE(MAIN_P& window) {
    ProgramState& state = program();
    EngineState& engine = state.engine;
    try {
        CLEAR_TABLE(window);
        engine.jumpTarget = 0;
        const QString run = QStringLiteral("00") + state.casting.operationSequence;
        window.drawStartButton(bevelRaised);
        int entry = 0;
        for (;;) {
            if (engine.stopRequested == 1)
                co_return 0;
            // A deck that cannot fill the positions (the significator left it) ends the run.
            if (state.casting.deckCount < state.casting.castingCardCount) {
                engine.stopRequested = 1;
                CLEAR_WAITS(window);
                RESET_TABLE(window, engine.currentCasting);
                CLEAR_TABLE(window);
                co_return 0;
            }
            const int code = codeAt(run, entry);
            co_await DISPATCH_OPERATION(window, code);
            AFTER_OPERATION(window, code);
            if (engine.jumpTarget != 0) {
                CLEAR_TABLE(window);
                entry = engine.jumpTarget - 2;
                engine.jumpTarget = 0;
            }
            ++entry;
            if (entry > state.casting.operationCount) {
                co_await nextEventTurn();
                co_return -1;
            }
            co_await nextEventTurn();
        }
    } catch (const RunCancelled&) {
        // A new casting or the closing window took over; the old run leaves everything as
        // the new owner set it.
    }
    co_return 0;
}

void START_STEP(MAIN_P& window) {
    // The casting may still be laid out; its sequence takes the table over from here.
    cancelRun();
    EngineState& engine = program().engine;
    engine.startPending = 0;
    engine.stopRequested = 0;
    window.drawStartButton(bevelPressed);
    CLEAR_TABLE(window);
    RUN_SEQUENCE(window);
}

void NEXT_STEP(MAIN_P& window) {
    EngineState& engine = program().engine;
    if (program().casting.castingLoaded == 0 || engine.cardMoving == 1)
        return;
    window.drawStartButton(bevelPressed);
    engine.waitReleased = -1;
    window.Timer1->stop();
    notifyEngine();
}

void CLEAR_WAITS(MAIN_P& window) {
    program().engine.waitReleased = 0;
    window.Timer1->stop();
}

} // namespace vellorin
