// Operation 30: the result list opens, or comes forward, while the reading goes on.
#include "engine/CastingRun.h"
#include "engine/Operations.h"
#include "engine/ResultKeeper.h"

namespace vellorin {

QCoro::Task<> showResultList(CastingRun& run, Operation) {
    run.results().showResultList();
    co_return;
}

} // namespace vellorin
