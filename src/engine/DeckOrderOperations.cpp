// The order of the deck.
#include "engine/CastingRun.h"
#include "engine/Operations.h"

namespace vellorin {

QCoro::Task<> resetDeckOrderOperation(CastingRun& run, Operation) {
    resetDeck(run.reading(), run.casting());
    co_return;
}

} // namespace vellorin
