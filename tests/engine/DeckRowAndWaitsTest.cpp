/*
 * Tests the routines that lay out the deck row, glide a card and wait for the engine, run against
 * a loaded MAIN_P window. The window uses a scratch program folder, scripted messages and recorded
 * sound. These routines read and write the global program() state, so the fixture resets it before
 * and after each test. Coroutines are driven to completion with QCoro::waitFor. QTimer::singleShot
 * changes engine flags during a wait and calls notifyEngine, to show that waits wake up on
 * notification.
 */
#include "datafiles/RecordNumbers.h"
#include "engine/DeckRow.h"
#include "engine/EngineWaits.h"
#include "engine/Interpreter.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "table/CardSurface.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

class DeckRowAndWaits : public ::testing::Test {
protected:
    DeckRowAndWaits() {
        // Earlier tests must not leak casting or engine flags into this one.
        program() = ProgramState{};
        window.load();
    }
    ~DeckRowAndWaits() override { program() = ProgramState{}; }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::RecordingSound sound;
    MAIN_P window;
};

TEST_F(DeckRowAndWaits, RuneRowIsCentredWithPlaceOneLeftmostAndOnTop) {
    program().casting.castingDeckKind = 1;
    program().casting.deckCount = 25;
    // Returns the row's top, and afterwards no card is left moving.
    const int top = QCoro::waitFor(LAY_DECK_ROW(window));
    const TableGeometry& table = program().table;
    const QSize back = window.Picture7[4].size();
    // The right end is rounded with halves to even, the row then runs 9 pixels a card.
    std::int32_t right = 0;
    assignRounded(table.tableCentreX + (9 * 25 - back.width()) / 2.0, right);
    EXPECT_EQ(window.Picture1[1]->x(), right - 9 * 25);
    // Within a pixel, the row is centred on the table: its width is 24 gaps of 9 pixels plus one
    // card back.
    EXPECT_NEAR(window.Picture1[1]->x(), table.tableCentreX - (9 * 25 + back.width()) / 2.0, 1);
    EXPECT_EQ(window.Picture1[1]->y(), top);
    for (int place = 2; place <= 25; ++place)
        EXPECT_EQ(window.Picture1[place]->x() - window.Picture1[place - 1]->x(), 9) << place;
    EXPECT_TRUE(window.Picture1[25]->isVisible());
    // Only the 25 places of this deck are shown.
    EXPECT_FALSE(window.Picture1[26]->isVisible());
    const QObjectList stacking = window.children();
    // Later children are stacked above earlier ones, so place 1 having the higher index means it
    // lies on top.
    EXPECT_GT(stacking.indexOf(window.Picture1[1]), stacking.indexOf(window.Picture1[2]))
        << "place 1 lies on top of its neighbour";
    EXPECT_EQ(program().engine.cardMoving, 0);
}

TEST_F(DeckRowAndWaits, GlideMovesInFloorSteps) {
    CardSurface& card = *window.Picture1[1];
    card.move(0, 0);
    // Three frames reach the exact target, including negative offsets.
    QCoro::waitFor(GLIDE_CARD(card, 10, -10, 3));
    EXPECT_EQ(card.pos(), QPoint(10, -10));
    card.move(0, 0);
    QCoro::waitFor(GLIDE_CARD(card, 10, 10, 0));
    EXPECT_EQ(card.pos(), QPoint(0, 0)) << "no frames, no movement";
}

TEST_F(DeckRowAndWaits, NoCountTakesNoTimeAndAStopCutsALongWaitShort) {
    QElapsedTimer clock;
    clock.start();
    // A count of 0 must finish without waiting.
    QCoro::waitFor([]() -> QCoro::Task<> { co_await WAIT_STEPS(0); }());
    // A wait of about three minutes, stopped after a moment.
    QTimer::singleShot(20, [] {
        // Setting stopRequested alone does nothing until notifyEngine wakes the waiting coroutine.
        program().engine.stopRequested = 1;
        notifyEngine();
    });
    QCoro::waitFor([]() -> QCoro::Task<> { co_await WAIT_STEPS(100000000); }());
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(DeckRowAndWaits, WaitForAFlagEndsWhenAHandlerReleasesIt) {
    program().engine.waitReleased = 0;
    QTimer::singleShot(10, [] {
        program().engine.waitReleased = -1;
        notifyEngine();
    });
    QCoro::waitFor([]() -> QCoro::Task<> {
        // The condition is checked again each time the engine is notified.
        co_await waitUntil([] { return program().engine.waitReleased == -1; });
    }());
    EXPECT_EQ(program().engine.waitReleased, -1);
}

} // namespace
} // namespace vellorin
