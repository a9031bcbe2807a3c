#pragma once

#include "platform/Clock.h"

namespace vellorin::testing {

// The program's clock stopped at 18:42 on a fixed day, for as long as it lives.
class FixedClock final : public Clock {
public:
    FixedClock() : previous(&Clock::current()) { Clock::install(this); }
    ~FixedClock() override { Clock::install(previous); }
    QDateTime now() override { return {QDate(2026, 12, 13), QTime(18, 42, 5)}; }

private:
    Clock* previous;
};

} // namespace vellorin::testing
