#pragma once

#include "platform/Replaceable.h"

#include <QDateTime>
#include <QTime>

namespace vellorin {

// The time of day as the program reads it.
class Clock : public Replaceable<Clock> {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;

    // The clock in use; tests install a fixed one, nullptr restores the real one.
    static Clock& current();
};

class SystemClock final : public Clock {
public:
    QDateTime now() override;
};

// Seconds since midnight with their fraction, in single precision as the seeds take them.
float secondsSinceMidnight(const QTime& time);
float secondsSinceMidnight();

} // namespace vellorin
