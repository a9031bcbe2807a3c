#include "engine/Interpreter.h"

#include "EngineTable.h"
#include "support/QtPrinters.h"
#include "support/WavBytes.h"

namespace vellorin {
namespace {

using testing::EngineTable;

// A casting's sequence driven as the user drives it: chosen, started, advanced.
class Interpreter : public EngineTable {
protected:
    Interpreter() { folder.writeBytes("WAV/SD01.WAV", testing::squareWaveWav(50)); }

    void chooseAndStart(const QString& sequence) {
        keepCasting(1, sequence);
        choose(1);
        engine.startOrAdvance();
        settle();
    }

    // A run of the casting with the sequence, awaited to its end.
    int runToTheEnd(const QString& sequence) {
        return QCoro::waitFor(runSequence(ownRunOn(castingWith(sequence))));
    }
};

TEST_F(Interpreter, EmptySequenceOnlyClearsTheTable) {
    table.showStartupMessage("ようこそ");
    EXPECT_EQ(runToTheEnd(""), -1);
    EXPECT_FALSE(table.startupMessageShown);
    EXPECT_TRUE(sound.requests.empty());
}

TEST_F(Interpreter, DisplayOperationsRunToTheEnd) {
    EXPECT_EQ(runToTheEnd(" 1 7"), -1);
    EXPECT_TRUE(table.castingMessageShown);
    EXPECT_EQ(table.castingMessage, "心を静めて");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(table.cards[i].shown) << i;
        EXPECT_EQ(table.labels[i].text, QString("位置%1").arg(i));
    }
    EXPECT_EQ(table.shownCards(), 3);
    EXPECT_EQ(table.startCaption, "") << "every operation ends with the caption cleared";
}

// The description window opens beside the table; the sequence does not wait for it.
TEST_F(Interpreter, OperationTwoOpensTheDescriptionAndGoesOnAtOnce) {
    EXPECT_EQ(runToTheEnd(" 2 1"), -1);
    EXPECT_EQ(table.descriptionsShown, 1);
    EXPECT_TRUE(table.castingMessageShown);
}

TEST_F(Interpreter, ADeckTooSmallForThePositionsStopsTheRun) {
    const Casting casting = castingWith(" 1", [](Casting& c) { c.cardSet = {1, 2}; });
    EXPECT_EQ(QCoro::waitFor(runSequence(ownRunOn(casting))), 0);
    EXPECT_FALSE(table.castingMessageShown);
}

// A small casting from start to end: display operations, a pause released by next, a jump
// back to the start, and the end of the casting.
TEST_F(Interpreter, ASmallCastingRunsFromTheStartButtonToItsEnd) {
    keepCasting(1, " 1 83734");
    keepCasting(2, " 1 83738");
    choose(1);
    EXPECT_EQ(table.startCaption, "スタート");
    engine.startOrAdvance();
    settle();
    EXPECT_FALSE(engine.startPending());
    EXPECT_EQ(table.shownCards(), 3);
    EXPECT_EQ(table.startCaption, "次へ") << "the pause waits for next";

    const CastingRun* run = engine.run();
    table.castingMessageShown = false;
    engine.next();
    settle();
    EXPECT_TRUE(table.castingMessageShown) << "the jump went back to the first line";
    EXPECT_EQ(table.startCaption, "次へ");
    EXPECT_EQ(engine.run(), run) << "the run and its reading go on over the jump";

    choose(2);
    engine.startOrAdvance();
    settle();
    engine.next();
    settle();
    EXPECT_EQ(engine.currentSlot(), 0) << "the end leaves no casting current";
    EXPECT_EQ(engine.casting(), nullptr);
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_TRUE(table.startupMessageShown);
    EXPECT_EQ(table.startupMessage, "ようこそ");
    EXPECT_EQ(table.startCaption, "");

    engine.startOrAdvance();
    settle();
    EXPECT_FALSE(table.castingMessageShown) << "without a casting the start button does nothing";
}

TEST_F(Interpreter, JumpTargetsCountTheImplicitClearAsTheFirstLine) {
    // 35 goes back to the first stored operation (the sound), 36 to the second (the pause).
    for (const auto& [jump, soundsAfterNext] : {std::pair{"35", 2u}, std::pair{"36", 1u}}) {
        sound.requests.clear();
        chooseAndStart(QString("5037") + jump);
        ASSERT_EQ(sound.requests.size(), 1u) << jump;
        EXPECT_TRUE(sound.requests[0].path.endsWith("WAV/SD01.WAV"));
        EXPECT_TRUE(sound.requests[0].wait);
        engine.next();
        settle();
        EXPECT_EQ(sound.requests.size(), soundsAfterNext) << jump;
    }
}

// " 134" shows the message and jumps back, never waiting: it goes round once, then waits at
// its jump for next instead of spinning.
TEST_F(Interpreter, ASequenceThatGoesRoundWithoutWaitingPausesAtItsJump) {
    chooseAndStart(" 134");
    EXPECT_TRUE(table.castingMessageShown);
    EXPECT_EQ(table.startCaption, "次へ");
    table.castingMessageShown = false;
    settle();
    EXPECT_FALSE(table.castingMessageShown) << "nothing runs while it waits";

    engine.next();
    settle();
    EXPECT_TRUE(table.castingMessageShown) << "next takes it round once more";
    EXPECT_EQ(table.startCaption, "次へ");
}

TEST_F(Interpreter, AClosedTableEndsTheRunWithoutTheStepAfterTheOperation) {
    chooseAndStart("37 1");
    engine.close();
    settle();
    EXPECT_EQ(table.startCaption, "次へ") << "an ended run skips the step after the operation";
    engine.next();
    settle();
    EXPECT_FALSE(table.castingMessageShown) << "and never goes on";
}

TEST_F(Interpreter, BackgroundOperationsShowAndClearThePicture) {
    EXPECT_EQ(runToTheEnd("42"), -1);
    EXPECT_EQ(table.background, 3);
    EXPECT_EQ(runToTheEnd("39"), -1);
    EXPECT_EQ(table.background, 0);
}

TEST_F(Interpreter, ResetDeckOrderRestoresTheCardSetAsTheCastingBegan) {
    const std::shared_ptr<CastingRun> run = ownRunOn(castingWith("22", [](Casting& c) {
        c.cardSet = {3, 1, 2};
    }));
    run->deck() = {{2, true}, {9, false}, {1, false}};
    EXPECT_EQ(QCoro::waitFor(runSequence(run)), -1);
    EXPECT_EQ(run->deck(), (DeckCards{{3, false}, {1, false}, {2, false}}));
}

} // namespace
} // namespace vellorin
