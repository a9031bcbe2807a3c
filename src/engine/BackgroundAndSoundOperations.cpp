// The table's background pictures and the operation sounds.
#include "engine/CastingRun.h"
#include "engine/Effects.h"
#include "engine/Operations.h"
#include "engine/TableView.h"

namespace vellorin {

QCoro::Task<> clearBackground(CastingRun& run, Operation) {
    run.table().clearBackground();
    co_return;
}

QCoro::Task<> showBackground(CastingRun& run, Operation operation) {
    // Background operations are consecutive codes: FirstBackground shows background 1, the code
    // after it background 2.
    run.table().showBackground(codeOf(operation) - codeOf(Operation::FirstBackground) + 1);
    co_return;
}

QCoro::Task<> playSound(CastingRun& run, Operation operation) {
    // Sounds are numbered from FirstSound the same way; this one awaits the sound's task.
    co_await playOperationSound(run, codeOf(operation) - codeOf(Operation::FirstSound) + 1);
}

} // namespace vellorin
