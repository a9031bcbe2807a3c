#pragma once

#include <QCoro/QCoroTask>

#include <memory>

namespace vellorin {

class CastingRun;

// Runs the casting's operation sequence after an implicit clear of the table, one code at
// a time: -1 when it was worked through, 0 when it was stopped or ended. The jumps back
// count the implicit clear as line 1. A deck that can no longer fill the casting's
// positions (the significator left it) stops the run and reads the casting again.
QCoro::Task<int> runSequence(std::shared_ptr<CastingRun> run);

} // namespace vellorin
