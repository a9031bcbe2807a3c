#pragma once

#include <chrono>
#include <cstdint>

namespace vellorin {

using namespace std::chrono_literals;

// Every duration of the program lives here.

// The delays of the settings (cardDelay, shuffleDelay) are counts; one count lasts
// countDuration, so the same settings give the same pace on every machine.
constexpr std::chrono::microseconds countDuration{2};

// One frame of a glide, a deal or a shuffle's movement.
constexpr std::chrono::milliseconds frameInterval{10};

constexpr std::chrono::microseconds durationOfCounts(std::int64_t count) {
    return count > 0 ? count * countDuration : std::chrono::microseconds{0};
}

// How long start-up lets the splash window reach the screen before it loads the data
// files; a window system that never shows it does not stop the start.
constexpr std::chrono::milliseconds splashShowWait = 2s;

// How long a waited sound may run past its own length on an audio output that never
// reports the end; without an audio output the wait lasts the sound's length.
constexpr std::chrono::milliseconds soundEndGrace = 500ms;

// A picture turned in the card editor grows on the screen one frame at a time: a card
// picture row by row, and no picture in more frames than half a second holds, so that a turn
// of the largest picture is done within a second.
constexpr std::chrono::milliseconds pictureTurnFrame{5};
constexpr int pictureTurnFramesAtMost = 500 / pictureTurnFrame.count();

} // namespace vellorin
