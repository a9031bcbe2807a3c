#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class CastingRun;

// Operation sound n (1..10): WAV/SDnn.WAV, played to its end whatever the settings say.
QCoro::Task<> playOperationSound(CastingRun& run, int n);

// Effect sound n (1..3): WAV/EFnn.WAV, only while movement and sound are on.
enum class EffectEnd { Awaited, NotAwaited };
QCoro::Task<> playEffect(CastingRun& run, int n, EffectEnd end = EffectEnd::Awaited);

} // namespace vellorin
