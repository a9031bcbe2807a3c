#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class MAIN_P;

// Runs the casting's operation sequence after the implicit clear; -1 when it was worked
// through, 0 when it was stopped or cancelled.
QCoro::Task<int> RUN_SEQUENCE(MAIN_P& window);

// The start button or a right click while the casting waits to be started.
void START_STEP(MAIN_P& window);

// The same while the sequence runs: releases the wait of the current operation.
void NEXT_STEP(MAIN_P& window);

// Every wait, release and mode flag back to 0, and the shuffle's timer stopped.
void CLEAR_WAITS(MAIN_P& window);

// Operation 0: everything on the table hidden, the cards back to their backs.
void CLEAR_TABLE(MAIN_P& window);

// Operation 1: the casting's message centred on the table.
void SHOW_CASTING_MESSAGE(MAIN_P& window);

// Operation 38: the casting ends and the table returns to its start-up state.
void END_CASTING(MAIN_P& window);

// Sets the deck and table positions back and reloads the casting of slot `casting`.
void RESET_TABLE(MAIN_P& window, int casting);

} // namespace vellorin
