/*
 * Runs a casting as coroutines that wait only through RunWait objects made by CastingRun; a wait
 * ends by an accepted input, by the single-shot deadline timer or by the run's end. A suspended
 * wait registers with the run, which starts the timer when a limit is given; deliver or the
 * timeout then queues the coroutine's resumption on the application's event loop. After a wait
 * that took input, inputs are kept one per kind for the next wait. RunHold keeps a shared counter
 * raised while it lives.
 */
#include "engine/CastingRun.h"

#include "engine/TableView.h"
#include "platform/Durations.h"
#include "platform/RandomSource.h"

#include <QCoreApplication>

#include <algorithm>

namespace vellorin {

namespace {

// The timer counts whole milliseconds: a wait never ends before its time.
std::chrono::milliseconds timerInterval(std::chrono::microseconds limit) {
    // Rounded up: a limit of 1500 microseconds sets a 2 millisecond timer.
    return std::chrono::ceil<std::chrono::milliseconds>(limit);
}

} // namespace

RunWait::RunWait(CastingRun& run, InputKinds accepted,
                 std::optional<std::chrono::microseconds> limit, bool alwaysSuspend)
    : run(run), accepted(accepted), limit(limit), alwaysSuspend(alwaysSuspend) {}

bool RunWait::await_ready() {
    if (run.hasEnded())
        return true;
    // A "next" kept while cards moved ends the wait here but is taken only in await_resume.
    if (run.nextKept && accepted.contains(InputKind::Next))
        return true;
    if ((received = run.takeKept(accepted)))
        return true;
    if (alwaysSuspend)
        return false;
    // A zero pause goes on without suspending; an event turn suspends regardless, so the event
    // loop runs once.
    return limit && limit->count() <= 0;
}

void RunWait::await_suspend(std::coroutine_handle<> waiting) {
    handle = waiting;
    run.suspend(*this);
}

std::optional<Input> RunWait::await_resume() {
    // Even a wait that received input throws if the run ended before it resumed.
    run.throwIfEnded();
    if (!received && run.nextKept && accepted.contains(InputKind::Next)) {
        run.nextKept = false;
        received = Input{InputKind::Next};
    }
    // The user has acted: what the step asked of them no longer holds.
    if (received)
        run.table().hideInstructions();
    return received;
}

RunHold::RunHold(int& holders) : holders(&holders) {
    // A moved-from hold has no counter, so only the last owner lowers it.
    ++holders;
}

RunHold::RunHold(RunHold&& other) noexcept : holders(other.holders) {
    other.holders = nullptr;
}

RunHold::~RunHold() {
    if (holders)
        --*holders;
}

CastingRun::CastingRun(ProgramData& program, std::shared_ptr<const Casting> casting,
                       TableView& table, CastingControls& controls, ResultKeeper& results,
                       std::unique_ptr<RandomSource> random)
    : program_(program), casting_(std::move(casting)), reading_(freshReading(*casting_)),
      table_(table), controls_(controls), results_(results), random_(std::move(random)) {
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, &CastingRun::resumeWaiting);
}

CastingRun::~CastingRun() = default;

RunWait CastingRun::pause(std::chrono::microseconds duration) {
    // A negative duration is clamped to zero, so the wait does not suspend.
    return RunWait(*this, {}, std::max(duration, std::chrono::microseconds{0}), false);
}

RunWait CastingRun::pauseCounts(std::int64_t counts) {
    return pause(durationOfCounts(counts));
}

RunWait CastingRun::eventTurn() {
    return RunWait(*this, {}, std::chrono::microseconds{0}, true);
}

RunWait CastingRun::next() {
    return RunWait(*this, InputKind::Next, std::nullopt, false);
}

RunWait CastingRun::input(InputKinds accepted, std::optional<std::chrono::microseconds> limit) {
    return RunWait(*this, accepted, limit, false);
}

void CastingRun::suspend(RunWait& wait) {
    // A run has at most one wait in progress.
    Q_ASSERT(!waiting);
    waiting = &wait;
    // An event turn is not counted as a wait and starts no timer; it resumes through the same
    // queued call.
    if (wait.alwaysSuspend) {
        resumeWaiting();
        return;
    }
    // The run waits again: what was kept on the way is not for this wait.
    passingOn = false;
    keptInputs.clear();
    noteWait();
    // Without a limit only an input or the run's end releases the wait.
    if (wait.limit)
        deadline.start(timerInterval(*wait.limit));
}

void CastingRun::deliver(const Input& input) {
    if (hasEnded())
        return;
    if (!waiting) {
        // Outside a wait, input is kept only while passing on; otherwise it is dropped.
        if (passingOn)
            keep(input);
        return;
    }
    // An input the wait does not take is dropped and the wait goes on.
    if (!waiting->accepted.contains(input.kind))
        return;
    waiting->received = input;
    resumeWaiting();
}

void CastingRun::keep(const Input& input) {
    // Only the newest input of each kind stays, moved to the end: kinds A, B, A arriving leave B
    // then A.
    std::erase_if(keptInputs, [&](const Input& kept) { return kept.kind == input.kind; });
    keptInputs.push_back(input);
}

std::optional<Input> CastingRun::takeKept(InputKinds accepted) {
    const auto taken = std::find_if(keptInputs.begin(), keptInputs.end(), [&](const Input& kept) {
        return accepted.contains(kept.kind);
    });
    if (taken == keptInputs.end())
        return std::nullopt;
    const Input input = *taken;
    keptInputs.erase(taken);
    return input;
}

void CastingRun::nextWhileMoving() {
    // Outside keepNextWhileMoving, a "next" during movement is ignored.
    if (nextKeepingHolds > 0)
        nextKept = true;
}

void CastingRun::end(RunEnd reason) {
    // The reasons rank Stopped below Replaced below Closed; a lower reason arriving later does not
    // replace a higher one.
    if (!ended || *ended < reason)
        ended = reason;
    // The wait in progress resumes so that its await_resume throws RunEnded.
    if (waiting)
        resumeWaiting();
}

void CastingRun::throwIfEnded() const {
    if (hasEnded())
        throw RunEnded{};
}

int CastingRun::takeJump() {
    return std::exchange(jumpTarget, 0);
}

void CastingRun::operationDone() {
    // Cleared before the callback, so a resize that arrives afterwards moves the casting at once.
    deckLaidOut_ = false;
    if (whenOperationDone)
        whenOperationDone();
}

void CastingRun::castingEnded() {
    if (whenCastingEnds)
        whenCastingEnds();
}

void CastingRun::resumeWaiting() {
    // A timeout or end after the wait was already released does nothing.
    if (!waiting)
        return;
    const std::coroutine_handle<> handle = waiting->handle;
    // Until the run goes on from the event loop, the user may already act again.
    if (waiting->accepted.any())
        passingOn = true;
    waiting = nullptr;
    deadline.stop();
    // Queued, so that the handler that released the wait returns before the run goes on. The
    // application, not the run, carries the call: the run may end with the coroutine.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

} // namespace vellorin
