#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class MAIN_P;

// Operation sound n (1..10): WAV/SDnn.WAV, played to its end whatever the settings say.
QCoro::Task<> PLAY_OPERATION_SOUND(int n);

// Effect sound n (1..3): WAV/EFnn.WAV while movement and sound are on; mode 0 waits for
// the end, mode 1 only starts it.
QCoro::Task<> PLAY_EFFECT(int n, int mode);

// Lays the casting's backs by moving each from the table centre to its place.
QCoro::Task<> DEAL_FROM_CENTRE(MAIN_P& window);

} // namespace vellorin
