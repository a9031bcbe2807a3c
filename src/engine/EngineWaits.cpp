/*
 * Implements the awaitables that suspend the casting engine's coroutines. Each wait records a
 * release condition, a time limit and the run generation current when it was built. When it
 * suspends, it listens to the shared flagsChanged signal and, for a non-negative limit, to a
 * single-shot timer; both are owned by a context object, and whichever fires first queues one
 * resume on the event loop. cancelRun bumps the process-wide generation, so every wait of the old
 * run wakes and throws RunCancelled. A handler must call notifyEngine after changing a flag,
 * because a suspended wait checks its condition only on that signal.
 */
#include "engine/EngineWaits.h"

#include "shell/Durations.h"
#include "startup/ProgramState.h"

#include <QCoreApplication>
#include <QTimer>

namespace vellorin {

namespace {

std::uint64_t& runGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

bool stopRequested() {
    return program().engine.stopRequested == 1;
}

} // namespace

EngineEvents& engineEvents() {
    static EngineEvents events;
    return events;
}

void notifyEngine() {
    emit engineEvents().flagsChanged();
}

void cancelRun() {
    // Every wait built before this now holds a stale generation; the notification wakes the
    // suspended ones so they can throw.
    ++runGeneration();
    notifyEngine();
}

std::uint64_t currentRun() {
    return runGeneration();
}

void throwIfRunCancelled(std::uint64_t run) {
    if (run != runGeneration())
        throw RunCancelled{};
}

EngineWait::EngineWait(std::function<bool()> released, std::chrono::microseconds limit,
                       bool alwaysSuspend)
    : released(std::move(released)), limit(limit), alwaysSuspend(alwaysSuspend),
      generation(runGeneration()) {}

EngineWait::EngineWait(EngineWait&&) noexcept = default;

EngineWait::~EngineWait() = default;

bool EngineWait::finished() const {
    // A stop ends the wait normally, while a changed generation makes await_resume throw.
    return stopRequested() || generation != runGeneration() || (released && released());
}

bool EngineWait::await_ready() const {
    if (alwaysSuspend)
        return false;
    // A zero limit, as from pauseFor with no time, goes on without suspending unless alwaysSuspend
    // forces one event turn.
    return finished() || limit.count() == 0;
}

void EngineWait::await_suspend(std::coroutine_handle<> handle) {
    waiting = handle;
    context = std::make_unique<QObject>();
    // The connection is tied to the context, so it goes away with the wait.
    QObject::connect(&engineEvents(), &EngineEvents::flagsChanged, context.get(), [this] {
        if (finished())
            resumeLater();
    });
    // A negative limit starts no timer, so only the flags can release the wait.
    if (limit.count() >= 0) {
        auto* timer = new QTimer(context.get());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, context.get(), [this] { resumeLater(); });
        // duration_cast truncates, so 999 µs is added to round up: 1500 µs waits 2 ms and 1 µs
        // waits 1 ms.
        timer->start(std::chrono::duration_cast<std::chrono::milliseconds>(
            limit + std::chrono::microseconds(999)));
    }
}

void EngineWait::resumeLater() {
    // The signal and the timer can both fire; this flag keeps the coroutine from being resumed
    // twice.
    if (resumeQueued)
        return;
    resumeQueued = true;
    QObject::disconnect(&engineEvents(), nullptr, context.get(), nullptr);
    // Resuming from the event loop keeps the operation out of the handler's call stack.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle = waiting] { handle.resume(); },
        Qt::QueuedConnection);
}

void EngineWait::await_resume() const {
    if (generation != runGeneration())
        throw RunCancelled{};
}

EngineWait waitUntil(std::function<bool()> released) {
    return EngineWait(std::move(released), std::chrono::microseconds{-1}, false);
}

EngineWait pauseFor(std::chrono::microseconds duration) {
    return EngineWait({}, duration, false);
}

EngineWait nextEventTurn() {
    return EngineWait({}, std::chrono::microseconds{0}, true);
}

EngineWait WAIT_STEPS(std::int64_t count) {
    return pauseFor(durationOfCounts(count));
}

} // namespace vellorin
