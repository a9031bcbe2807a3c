#pragma once

#include "soundgen/SoundDescription.h"

#include <cstdint>
#include <vector>

namespace vellorin::soundgen {

constexpr int sampleRate = 22050;

// Number of samples of a sound of the given duration.
std::size_t sampleCount(double durationSeconds);

// Renders a sound as 16-bit samples, its loudest peak at about -6 dBFS, faded in and out
// so that it starts and ends in silence. The same description always gives the same
// samples: the noise comes from a generator with a fixed seed.
std::vector<std::int16_t> synthesize(const SoundDescription& sound);

} // namespace vellorin::soundgen
