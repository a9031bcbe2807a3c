// Operations 2 and 30: the casting's description and the result list open, or come forward,
// while the reading goes on.
#include "engine/CastingControls.h"
#include "engine/CastingRun.h"
#include "engine/Operations.h"
#include "engine/ResultKeeper.h"

namespace vellorin {

QCoro::Task<> showCastingDescription(CastingRun& run, Operation) {
    run.controls().showCastingDescription();
    co_return;
}

QCoro::Task<> showResultList(CastingRun& run, Operation) {
    run.results().showResultList();
    co_return;
}

} // namespace vellorin
