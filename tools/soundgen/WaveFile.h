#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellorin::soundgen {

// The bytes of a RIFF/WAVE file holding 16-bit mono PCM at `rate` samples per second,
// little-endian whatever the machine.
std::string waveFileBytes(const std::vector<std::int16_t>& samples, int rate);

} // namespace vellorin::soundgen
