/*
 * Gives the time through an overridable clock: current returns the installed clock if there is
 * one, otherwise a static system clock. Installing nullptr switches back to the system clock.
 */
#include "shell/platform/Clock.h"

namespace vellorin {

namespace {
Clock* installedClock = nullptr;
}

Clock& Clock::current() {
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void Clock::install(Clock* clock) {
    installedClock = clock;
}

QDateTime SystemClock::now() {
    return QDateTime::currentDateTime();
}

float secondsSinceMidnight(const QTime& time) {
    // For example, 01:00:00.500 is 3600500 ms, which gives 3600.5 seconds.
    return static_cast<float>(time.msecsSinceStartOfDay() / 1000.0);
}

float secondsSinceMidnight() {
    return secondsSinceMidnight(Clock::current().now().time());
}

} // namespace vellorin
