// The order of the deck.
#include "engine/CastingRun.h"
#include "engine/Operations.h"
#include "engine/SpecialCards.h"

namespace vellorin {

QCoro::Task<> resetDeckOrderOperation(CastingRun& run, Operation) {
    resetDeckOrder(run.state());
    co_return;
}

} // namespace vellorin
