#pragma once

#include "datafiles/Operation.h"

#include <QCoro/QCoroTask>

namespace vellorin {

class CastingRun;

// The performers of the operations, by family, one file each; the operation table names
// which code each performs.

// Clearing the table, the casting's message, and the casting laid out (4 to 9).
QCoro::Task<> clearTableOperation(CastingRun& run, Operation operation);
QCoro::Task<> showMessage(CastingRun& run, Operation operation);
QCoro::Task<> showCasting(CastingRun& run, Operation operation);

// Shuffling: the whirl stopped by the user or its time, the whirl moved by the mouse, and
// the shuffle unseen.
QCoro::Task<> shuffleAutomatically(CastingRun& run, Operation operation);
QCoro::Task<> shuffleByMouse(CastingRun& run, Operation operation);
QCoro::Task<> shuffleInternally(CastingRun& run, Operation operation);

// Cutting and reversing the deck in rounds until next.
QCoro::Task<> reverseDeckOperation(CastingRun& run, Operation operation);
QCoro::Task<> cutAndSwapOperation(CastingRun& run, Operation operation);
QCoro::Task<> cutAndReverseOperation(CastingRun& run, Operation operation);

// Turning the whole deck, or two or three piles of it, end for end.
QCoro::Task<> turnWholeDeck(CastingRun& run, Operation operation);
QCoro::Task<> turnTwoPiles(CastingRun& run, Operation operation);
QCoro::Task<> turnThreePiles(CastingRun& run, Operation operation);

// The deck back to the casting's card set in place order.
QCoro::Task<> resetDeckOrderOperation(CastingRun& run, Operation operation);

// Drawing: at an interval, freely, at random; choosing the significator.
QCoro::Task<> drawAtInterval(CastingRun& run, Operation operation);
QCoro::Task<> drawFreely(CastingRun& run, Operation operation);
QCoro::Task<> drawAtRandom(CastingRun& run, Operation operation);
QCoro::Task<> chooseSignificator(CastingRun& run, Operation operation);

// Opening the cards and the special cards; the meaning area.
QCoro::Task<> allowMovingCards(CastingRun& run, Operation operation);
QCoro::Task<> openAutomatically(CastingRun& run, Operation operation);
QCoro::Task<> openCardsByHand(CastingRun& run, Operation operation);
QCoro::Task<> showMeaningAreaOperation(CastingRun& run, Operation operation);
QCoro::Task<> showMeaningCard(CastingRun& run, Operation operation);
QCoro::Task<> showKeyCard(CastingRun& run, Operation operation);

// The casting's description and the result list opened or brought forward.
QCoro::Task<> showCastingDescription(CastingRun& run, Operation operation);
QCoro::Task<> showResultList(CastingRun& run, Operation operation);

// The table's background pictures and the operation sounds.
QCoro::Task<> clearBackground(CastingRun& run, Operation operation);
QCoro::Task<> showBackground(CastingRun& run, Operation operation);
QCoro::Task<> playSound(CastingRun& run, Operation operation);

// The course of the sequence: jumps back, the pause until next, the end of the casting.
QCoro::Task<> jumpBack(CastingRun& run, Operation operation);
QCoro::Task<> pauseUntilNext(CastingRun& run, Operation operation);
QCoro::Task<> endCastingOperation(CastingRun& run, Operation operation);

} // namespace vellorin
