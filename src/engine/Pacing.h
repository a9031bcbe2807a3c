#pragma once

#include <chrono>
#include <cstdint>

namespace vellorin {

// Every duration of the table's movements lives here. The delays of the settings
// (cardDelay, shuffleDelay) are counts; one count lasts countDuration, so the same
// settings give the same pace on every machine.
constexpr std::chrono::microseconds countDuration{2};

// One frame of a glide, a deal or a shuffle's movement.
constexpr std::chrono::milliseconds frameInterval{10};

constexpr std::chrono::microseconds durationOfCounts(std::int64_t count) {
    return count > 0 ? count * countDuration : std::chrono::microseconds{0};
}

} // namespace vellorin
