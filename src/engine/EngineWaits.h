#pragma once

#include <QObject>

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace vellorin {

// Thrown out of a wait whose run was cancelled (a new casting was started or the table
// closed): it unwinds the old run without touching what the new one set up.
struct RunCancelled {};

// Tells waiting operations that a handler changed the engine's flags.
class EngineEvents : public QObject {
    Q_OBJECT
signals:
    void flagsChanged();
};

EngineEvents& engineEvents();

// Called by every handler after it changed a release, mode or stop flag.
void notifyEngine();

// Ends the running sequence for good: its waits throw RunCancelled when they resume.
void cancelRun();

// The run going on now. A procedure that awaits something other than the waits below (a
// sound) passes it to throwIfRunCancelled afterwards, so that a cancelled run ends there.
std::uint64_t currentRun();
void throwIfRunCancelled(std::uint64_t run);

// Suspends the running operation until `released` holds, a stop is requested, or the
// time runs out (a negative time: no limit). Resumes from the event loop, never from
// inside the handler that released it.
class EngineWait {
public:
    EngineWait(std::function<bool()> released, std::chrono::microseconds limit, bool alwaysSuspend);
    EngineWait(EngineWait&&) noexcept;
    ~EngineWait();

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const;

private:
    bool finished() const;
    void resumeLater();

    std::function<bool()> released;
    std::chrono::microseconds limit;
    bool alwaysSuspend;
    std::uint64_t generation;
    std::unique_ptr<QObject> context; // owns the connection and the timer while suspended
    std::coroutine_handle<> waiting;
    bool resumeQueued = false;
};

// Waits until the flag condition holds (or a stop).
EngineWait waitUntil(std::function<bool()> released);

// Waits a time (ends early on a stop); no time takes no time.
EngineWait pauseFor(std::chrono::microseconds duration);

// Lets pending window events run once before going on.
EngineWait nextEventTurn();

// The step delay of the settings: `count` counts of the program's pace.
EngineWait WAIT_STEPS(std::int64_t count);

} // namespace vellorin
