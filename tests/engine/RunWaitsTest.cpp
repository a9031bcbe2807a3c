/*
 * Exercises a CastingRun's waits on their own: pauses, input waits with a mask of kinds and an
 * optional time limit, how input that comes between waits is kept or dropped, when a resumed run
 * goes on, the count of holds on moving cards, and which reason to end a run is kept. `outcomeOf`
 * awaits one wait and turns the RunEnded exception into `ended`, so each test can read a wait's
 * result through QCoro::waitFor.
 */
#include "EngineTable.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vellorin {
namespace {

using namespace std::chrono_literals;
using testing::EngineTable;

using RunWaits = EngineTable;

// What a wait gave: the input, nothing (its time ran out), or the end of its run.
struct Outcome {
    std::optional<Input> input;
    bool ended = false;
};

// A wait yields an input, or an empty optional when its time runs out; an ended run throws
// RunEnded, which is caught here rather than passed on.
QCoro::Task<Outcome> outcomeOf(RunWait wait) {
    try {
        co_return Outcome{co_await std::move(wait), false};
    } catch (const RunEnded&) {
        co_return Outcome{std::nullopt, true};
    }
}

TEST_F(RunWaits, NoTimeTakesNoTimeAndAnEndCutsALongWaitShort) {
    const std::shared_ptr<CastingRun> run = newRun();
    QElapsedTimer clock;
    clock.start();
    // A pause of zero counts returns at once without ending the run. The long pause is cut short
    // after 20 ms by the timer's end, and the elapsed check proves it never ran its course.
    EXPECT_FALSE(QCoro::waitFor(outcomeOf(run->pauseCounts(0))).ended);
    QTimer::singleShot(20ms, [run] { run->end(RunEnd::Stopped); });
    // A wait of about three minutes.
    EXPECT_TRUE(QCoro::waitFor(outcomeOf(run->pauseCounts(100'000'000))).ended);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(QCoro::waitFor(outcomeOf(run->eventTurn())).ended) << "an ended run waits no more";
}

TEST_F(RunWaits, AWaitTakesOnlyTheInputItAwaits) {
    const std::shared_ptr<CastingRun> run = newRun();
    QTimer::singleShot(5ms, [run] {
        run->deliver({InputKind::Next});
        run->deliver({InputKind::CardClick, 7});
    });
    // The Next before the click does not satisfy this wait; only the CardClick does, and its card
    // comes with it.
    const Outcome click = QCoro::waitFor(outcomeOf(run->input(InputKind::CardClick)));
    ASSERT_TRUE(click.input);
    EXPECT_EQ(click.input->card, 7);

    QTimer::singleShot(5ms, [run] { run->deliver({InputKind::TableClick, 0, {3, 4}}); });
    const Outcome either =
        QCoro::waitFor(outcomeOf(run->input(InputKind::Next | InputKind::TableClick)));
    ASSERT_TRUE(either.input);
    EXPECT_EQ(either.input->kind, InputKind::TableClick);
    EXPECT_EQ(either.input->point, QPoint(3, 4));

    // When the 10 ms run out, the wait returns no input, and the run has not ended.
    const Outcome timedOut = QCoro::waitFor(outcomeOf(run->input(InputKind::CardClick, 10ms)));
    EXPECT_FALSE(timedOut.input) << "the time ran out";
    EXPECT_FALSE(timedOut.ended);
}

// What the user may do now: only what the wait in progress takes, nothing while it pauses.
TEST_F(RunWaits, SayWhichInputTheWaitInProgressTakes) {
    // `waitsFor` answers true only for kinds in the current wait's mask. It turns false as soon as
    // a delivery is taken, and stays false during a pause.
    const std::shared_ptr<CastingRun> run = newRun();
    EXPECT_FALSE(run->waitsFor(InputKind::Next)) << "no wait";
    auto choosing = outcomeOf(run->input(InputKind::CardClick | InputKind::Next));
    EXPECT_TRUE(run->waitsFor(InputKind::CardClick));
    EXPECT_TRUE(run->waitsFor(InputKind::Next));
    EXPECT_FALSE(run->waitsFor(InputKind::SelectPressed));
    run->deliver({InputKind::CardClick, 4});
    EXPECT_FALSE(run->waitsFor(InputKind::CardClick)) << "taken";
    QCoro::waitFor(choosing);

    auto pausing = outcomeOf(run->pause(20ms));
    EXPECT_FALSE(run->waitsFor(InputKind::Next));
    QCoro::waitFor(pausing);
}

// A pointer that jumps onto a card and clicks at once: the pointing ends the wait, and the
// click comes before the run has gone on to its next wait.
TEST_F(RunWaits, InputBetweenTwoWaitsGoesToTheNextWaitThatTakesIt) {
    const std::shared_ptr<CastingRun> run = newRun();
    const InputKinds reading = InputKind::CardPointed | InputKind::CardClick;
    // The wait takes the first pointing. The rest is kept for later waits: the click, and only the
    // latest pointing, 4 in place of 3. SelectPressed is not in the mask, so no wait here takes
    // it.
    auto pointed = outcomeOf(run->input(reading));
    run->deliver({InputKind::CardPointed, 1});
    run->deliver({InputKind::CardClick, 2});
    run->deliver({InputKind::CardPointed, 3});
    run->deliver({InputKind::SelectPressed});
    run->deliver({InputKind::CardPointed, 4}); // replaces the pointing at 3
    EXPECT_EQ(QCoro::waitFor(pointed).input->card, 1);
    const Outcome clicked = QCoro::waitFor(outcomeOf(run->input(reading, 1s)));
    ASSERT_TRUE(clicked.input);
    EXPECT_EQ(clicked.input->kind, InputKind::CardClick);
    EXPECT_EQ(clicked.input->card, 2);
    const Outcome pointedLast = QCoro::waitFor(outcomeOf(run->input(reading, 0ms)));
    ASSERT_TRUE(pointedLast.input) << "taken even by a wait of no time";
    EXPECT_EQ(pointedLast.input->card, 4);
    EXPECT_FALSE(QCoro::waitFor(outcomeOf(run->input(reading, 5ms))).input) << "none is left";
}

// Cards that move after a wait ignore the user, and a pause is no wait for the user: what
// was kept on the way to it is dropped there.
TEST_F(RunWaits, APauseDropsWhatWasKeptAndIgnoresInputWhileItLasts) {
    // The `next` wait takes the Next, and the click after it is kept. The pause then drops that
    // click and ignores click 3, which comes while it lasts, so the last wait times out.
    const std::shared_ptr<CastingRun> run = newRun();
    auto first = outcomeOf(run->next());
    run->deliver({InputKind::Next});
    run->deliver({InputKind::CardClick, 2});
    QCoro::waitFor(first);
    QTimer::singleShot(2ms, [run] { run->deliver({InputKind::CardClick, 3}); });
    QCoro::waitFor(outcomeOf(run->pause(20ms)));
    EXPECT_FALSE(QCoro::waitFor(outcomeOf(run->input(InputKind::CardClick, 5ms))).input);
}

TEST_F(RunWaits, TheInputResumesTheRunAfterItsHandlerReturned) {
    const std::shared_ptr<CastingRun> run = newRun();
    bool resumed = false;
    bool resumedInsideTheHandler = false;
    auto waiting = [](std::shared_ptr<CastingRun> run, bool& resumed) -> QCoro::Task<> {
        co_await run->next();
        resumed = true;
    }(run, resumed);
    // Delivery does not resume the waiting coroutine inside `deliver`; the resumption comes later
    // from the event loop.
    run->deliver({InputKind::Next});
    resumedInsideTheHandler = resumed;
    QCoro::waitFor(waiting);
    EXPECT_FALSE(resumedInsideTheHandler);
    EXPECT_TRUE(resumed);
}

TEST_F(RunWaits, AnEndedRunNoLongerHoldsTheCardsMoving) {
    const std::shared_ptr<CastingRun> run = newRun();
    {
        // Holds are counted, so cards stay moving until both guards go out of scope.
        const auto moving = run->holdCardsMoving();
        const auto alsoMoving = run->holdCardsMoving();
        EXPECT_TRUE(run->cardsMoving());
    }
    EXPECT_FALSE(run->cardsMoving());

    auto gliding = [](std::shared_ptr<CastingRun> run) -> QCoro::Task<Outcome> {
        const auto moving = run->holdCardsMoving();
        co_return co_await outcomeOf(run->next());
    }(run);
    EXPECT_TRUE(run->cardsMoving());
    // Ending the run makes the suspended wait throw. The coroutine unwinds and its guard releases
    // the hold.
    run->end(RunEnd::Replaced);
    EXPECT_TRUE(QCoro::waitFor(gliding).ended);
    EXPECT_FALSE(run->cardsMoving());
}

TEST_F(RunWaits, ALaterReasonToEndWeighsMore) {
    const std::shared_ptr<CastingRun> run = newRun();
    run->end(RunEnd::Stopped);
    EXPECT_EQ(run->endReason(), RunEnd::Stopped);
    // Closed replaces Stopped, and the Replaced that follows does not displace Closed.
    run->end(RunEnd::Closed);
    run->end(RunEnd::Replaced);
    EXPECT_EQ(run->endReason(), RunEnd::Closed);
}

} // namespace
} // namespace vellorin
