#pragma once

#include <chrono>

namespace vellorin {

using namespace std::chrono_literals;

// How long start-up lets the splash window reach the screen before it loads the data
// files; a window system that never shows it does not stop the start.
constexpr std::chrono::milliseconds splashShowWait = 2s;

// How long a waited sound may run past its own length: an output that never reports the
// end (no sound device) releases the wait then.
constexpr std::chrono::milliseconds soundEndGrace = 500ms;

} // namespace vellorin
