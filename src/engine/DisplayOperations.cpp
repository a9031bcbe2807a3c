// Clearing the table, the casting's message, and the casting laid out.
#include "engine/CastingLayout.h"
#include "engine/CastingRun.h"
#include "engine/Operations.h"
#include "engine/TableProcedures.h"

namespace vellorin {

namespace {

// What each display operation lays out, in this order.
struct Display {
    bool cards = false;
    bool labels = false;
    bool names = false;
    bool lines = false;
};

// Maps each display operation to the parts it lays out; labels never come without cards, and
// ShowLines is the only one without cards.
Display displayOf(Operation operation) {
    switch (operation) {
    case Operation::ShowCardsLabelsNames:
        return {true, true, true, false};
    case Operation::ShowCardsLabelsLines:
        return {true, true, false, true};
    case Operation::ShowCardsNames:
        return {true, false, true, false};
    case Operation::ShowCardsLabels:
        return {true, true, false, false};
    case Operation::ShowCards:
        return {true, false, false, false};
    case Operation::ShowLines:
        return {false, false, false, true};
    default:
        // Any other operation gives all four false, so showCasting then does nothing.
        return {};
    }
}

} // namespace

// co_return alone makes this a coroutine with the same task type as the awaited operations.
QCoro::Task<> clearTableOperation(CastingRun& run, Operation) {
    clearTable(run);
    co_return;
}

QCoro::Task<> showMessage(CastingRun& run, Operation) {
    showCastingMessage(run);
    co_return;
}

QCoro::Task<> showCasting(CastingRun& run, Operation operation) {
    const Display display = displayOf(operation);
    // Each step finishes before the next begins, so the parts appear in field order.
    if (display.cards)
        co_await layCastingCards(run);
    if (display.labels)
        co_await showLabels(run);
    if (display.names)
        hideNames(run);
    if (display.lines)
        drawLines(run);
}

} // namespace vellorin
