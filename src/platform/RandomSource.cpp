#include "platform/RandomSource.h"

#include <bit>
#include <chrono>
#include <cstdint>

namespace vellorin {

RandomSource& RandomSource::current() {
    static MersenneRandomSource mersenneSource;
    return installedOr(mersenneSource);
}

double MersenneRandomSource::draw() {
    // The top 53 bits fill a double's mantissa exactly, so the result never rounds up to 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

void MersenneRandomSource::seed(double value) {
    engine.seed(std::bit_cast<std::uint64_t>(value));
}

void MersenneRandomSource::seedFromClock() {
    // Nanoseconds, so that re-seeds in quick succession still differ.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine.seed(static_cast<std::uint64_t>(ticks));
}

} // namespace vellorin
