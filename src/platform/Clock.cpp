/*
 * Supplies the time through a replaceable clock and turns a time of day into seconds.
 */
#include "platform/Clock.h"

namespace vellorin {

Clock& Clock::current() {
    static SystemClock systemClock;
    return installedOr(systemClock);
}

QDateTime SystemClock::now() {
    return QDateTime::currentDateTime();
}

float secondsSinceMidnight(const QTime& time) {
    // Divides in double before narrowing: 00:00:01.500 gives 1500 ms and so 1.5 seconds.
    return static_cast<float>(time.msecsSinceStartOfDay() / 1000.0);
}

float secondsSinceMidnight() {
    return secondsSinceMidnight(Clock::current().now().time());
}

} // namespace vellorin
