#pragma once

#include "datafiles/Operation.h"
#include "datafiles/ProgramData.h"
#include "engine/Input.h"
#include "engine/Motion.h"
#include "engine/Reading.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vellorin {

class CastingControls;
class RandomSource;
class ResultKeeper;
class TableView;

// Thrown out of every wait of a run that has ended; the top of the run catches it.
struct RunEnded {};

// Why a run ended. A stopped run still owns the table; a replaced one has handed it to a
// new run, and a closed one has lost it with its window.
enum class RunEnd { Stopped, Replaced, Closed };

class CastingRun;

// One wait of a run. It ends when an input it accepts arrives (the input is its result),
// when its time is up (no result), or when the run ends (it throws RunEnded). It always
// resumes from the event loop, never inside the handler that delivered the input. An input
// kept while the run passed from its last wait to this one ends it at once.
class [[nodiscard]] RunWait {
public:
    // Moved only before it is awaited, as the coroutine machinery hands it on.
    RunWait(RunWait&&) noexcept = default;
    RunWait& operator=(RunWait&&) = delete;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiting);
    std::optional<Input> await_resume();

private:
    friend class CastingRun;
    RunWait(CastingRun& run, InputKinds accepted, std::optional<std::chrono::microseconds> limit,
            bool alwaysSuspend);

    CastingRun& run;
    InputKinds accepted;
    std::optional<std::chrono::microseconds> limit;
    bool alwaysSuspend;
    std::coroutine_handle<> handle;
    std::optional<Input> received;
};

// A state the run is in while one of these lives: its cards moving, or a shuffle with a
// time limit whirling. Whatever ends its scope, a finished step or an ended run, ends it.
class [[nodiscard]] RunHold {
public:
    explicit RunHold(int& holders);
    RunHold(RunHold&& other) noexcept;
    RunHold(const RunHold&) = delete;
    RunHold& operator=(const RunHold&) = delete;
    RunHold& operator=(RunHold&&) = delete;
    ~RunHold();

private:
    int* holders;
};

// One run of a casting: its sequence from the start button to its end, or the laying out
// of a casting just chosen. It owns its reading and its random source; every operation
// works on the run and waits only through it, so that ending the run ends every wait at
// once.
class CastingRun final : public QObject {
    Q_OBJECT

public:
    CastingRun(ProgramData& program, std::shared_ptr<const Casting> casting, TableView& table,
               CastingControls& controls, ResultKeeper& results,
               std::unique_ptr<RandomSource> random);
    ~CastingRun() override;

    ProgramData& program() { return program_; }
    const SettingsRecord& settings() const { return program_.settings; }
    const Casting& casting() const { return *casting_; }
    // The same casting laid elsewhere on the table; the reading goes on with it. A step in
    // progress may still hold the earlier one, which lives as long as the run.
    void moveTo(std::shared_ptr<const Casting> moved) {
        earlierCastings.push_back(std::exchange(casting_, std::move(moved)));
    }
    Reading& reading() { return reading_; }
    const Reading& reading() const { return reading_; }
    DeckCards& deck() { return reading_.deck; }
    int deckCount() const { return static_cast<int>(reading_.deck.size()); }
    TableView& table() { return table_; }
    CastingControls& controls() { return controls_; }
    ResultKeeper& results() { return results_; }
    RandomSource& random() { return *random_; }
    // Whether cards glide and effects sound, as the settings say.
    Motion motion() const { return motionOf(program_.settings); }

    // A pause; no time takes no time.
    RunWait pause(std::chrono::microseconds duration);
    // The step delays of the settings (cardDelay, shuffleDelay), counted in the program's pace.
    RunWait pauseCounts(std::int64_t counts);
    // Lets the window paint and take input once before going on.
    RunWait eventTurn();
    // Until the user asks for the next step.
    RunWait next();
    // Until one of the inputs arrives or the time is up (no time given: no limit).
    RunWait input(InputKinds accepted,
                  std::optional<std::chrono::microseconds> limit = std::nullopt);

    // The user's input, for the wait in progress. Between a wait that took input and the
    // next one the run is passing on: what arrives then is kept for the next wait that
    // takes it. Input that no wait takes, or that arrives while the run pauses, is dropped.
    void deliver(const Input& input);
    // Whether the wait in progress takes this input: false while the run moves, pauses or
    // plays a sound, whatever the user does.
    bool waitsFor(InputKind kind) const { return waiting && waiting->accepted.contains(kind); }

    // Ends every wait for good. A later reason weighs more: a stopped run that is then
    // replaced counts as replaced.
    void end(RunEnd reason);
    bool hasEnded() const { return ended.has_value(); }
    std::optional<RunEnd> endReason() const { return ended; }
    // For awaits that are not the run's own (a sound): an ended run goes no further.
    void throwIfEnded() const;

    // While cards move, the start button, "next" and the casting bar ignore the user.
    RunHold holdCardsMoving() { return RunHold(movingHolds); }
    bool cardsMoving() const { return movingHolds > 0; }
    // While one of these lives, "next" asked for while cards move is kept for the next wait
    // that takes it, instead of being ignored: a round of cuts or piles ends when done.
    RunHold keepNextWhileMoving() { return RunHold(nextKeepingHolds); }
    void nextWhileMoving();
    // While the deck whirls by itself, the casting bar ignores the user.
    RunHold holdAutomaticWhirl() { return RunHold(automaticWhirlHolds); }
    bool automaticWhirlRunning() const { return automaticWhirlHolds > 0; }

    // How often the run has waited for the user or for time to pass (a pause, a sound); a
    // sequence that goes round without a wait would spin.
    int waitsSoFar() const { return waits; }
    void noteWait() { ++waits; }

    // Whether nothing after the operation in progress waits for the user, so that its next
    // ends the reading.
    bool finalStep() const { return finalStep_; }
    void setFinalStep(bool final) { finalStep_ = final; }
    // The operation the sequence goes on with after the one in progress; none at its end.
    std::optional<Operation> comingOperation() const { return comingOperation_; }
    void setComingOperation(std::optional<Operation> coming) { comingOperation_ = coming; }
    // Whether the operation that comes next ends the casting, clearing the table.
    bool castingEndsNext() const { return comingOperation_ == Operation::EndCasting; }

    // Where the sequence goes on after the operation, counting the implicit clear as line 1.
    void jumpTo(int line) { jumpTarget = line; }
    // The line asked for and forgets it; 0 when none was.
    int takeJump();

    // While the operation in progress has the deck laid out in a row or in piles, the places
    // it keeps are those of the table as it was: a resize moves the casting only once the
    // operation is done.
    void noteDeckLaidOut() { deckLaidOut_ = true; }
    bool deckLaidOut() const { return deckLaidOut_; }
    void setWhenOperationDone(std::function<void()> done) { whenOperationDone = std::move(done); }
    void operationDone();

    // The casting ends: whoever started the run forgets the casting.
    void setWhenCastingEnds(std::function<void()> ended) { whenCastingEnds = std::move(ended); }
    void castingEnded();

private:
    friend class RunWait;

    void suspend(RunWait& wait);
    void resumeWaiting();
    void keep(const Input& input);
    // The oldest kept input the wait takes, no longer kept.
    std::optional<Input> takeKept(InputKinds accepted);

    ProgramData& program_;
    std::shared_ptr<const Casting> casting_;
    std::vector<std::shared_ptr<const Casting>> earlierCastings;
    Reading reading_;
    TableView& table_;
    CastingControls& controls_;
    ResultKeeper& results_;
    std::unique_ptr<RandomSource> random_;
    std::function<void()> whenCastingEnds;
    std::function<void()> whenOperationDone;

    QTimer deadline;
    RunWait* waiting = nullptr;
    // From the end of a wait that took input until the run waits again; the input that
    // arrives meanwhile, one of each kind in the order it came.
    bool passingOn = false;
    std::vector<Input> keptInputs;
    std::optional<RunEnd> ended;
    int movingHolds = 0;
    int nextKeepingHolds = 0;
    bool nextKept = false;
    int automaticWhirlHolds = 0;
    int jumpTarget = 0;
    bool finalStep_ = false;
    std::optional<Operation> comingOperation_;
    bool deckLaidOut_ = false;
    int waits = 0;
};

} // namespace vellorin
