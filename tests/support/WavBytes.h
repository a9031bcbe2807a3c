#pragma once

#include <QByteArray>

namespace vellorin::testing {

// A playable 8-bit mono 8000 Hz WAV file of the given length, a square-wave tone.
QByteArray squareWaveWav(int milliseconds);

} // namespace vellorin::testing
