/*
 * Builds a RIFF/WAVE file in memory: the RIFF header, a 16-byte PCM format chunk, then the data
 * chunk holding the samples.
 */
#include "soundgen/WaveFile.h"

namespace vellorin::soundgen {
namespace {

// Writes the low `width` bytes of value, least significant first; 0x5622 with width 2 gives 0x22
// then 0x56.
void putLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string waveFileBytes(const std::vector<std::int16_t>& samples, int rate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    std::string bytes = "RIFF";
    // Counts everything after these eight bytes: 4 for WAVE, 24 for the format chunk, 8 for the
    // data header, plus the data; 22050 samples give 36 + 44100.
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4); // size of the format chunk
    putLittleEndian(bytes, 1, 2);  // PCM
    putLittleEndian(bytes, channels, 2);
    putLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(rate) * channels * bytesPerSample, 4);
    putLittleEndian(bytes, channels * bytesPerSample, 2);
    putLittleEndian(bytes, 8 * bytesPerSample, 2);
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    for (std::int16_t sample : samples)
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

} // namespace vellorin::soundgen
