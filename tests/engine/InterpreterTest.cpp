#include "engine/Interpreter.h"

#include "datafiles/CastingFile.h"
#include "engine/EngineWaits.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "support/WavBytes.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/TableLabel.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::RecordingSound;
using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

// A main window with casting 1 loaded and waiting to be started. Delays and movement are
// off, so that only the waits for the user take turns of the event loop.
class Interpreter : public ::testing::Test {
protected:
    Interpreter() {
        program() = ProgramState{};
        program().settings.castingNames[1] = "三枚";
        program().settings.tableTitle = "ようこそ";
        window.load();
        folder.writeBytes("WAV/SD01.WAV", testing::squareWaveWav(50));
    }
    ~Interpreter() override {
        cancelRun();
        QCoreApplication::processEvents();
        program() = ProgramState{};
    }

    void loadCasting(const QString& sequence, int cards = 3, int deck = 25) {
        CastingDefinition casting;
        casting.operationSequence = sequence;
        casting.operationCount = static_cast<std::int16_t>(sequence.size() / 2);
        casting.castingCardCount = static_cast<std::int16_t>(cards);
        casting.castingLabelCount = static_cast<std::int16_t>(cards);
        casting.deckCount = static_cast<std::int16_t>(deck);
        for (int card = 1; card <= deck; ++card)
            casting.deckString += QString("%1").arg(card, 2, 10, QLatin1Char('0'));
        casting.castingDeckKind = 1;
        casting.castingMessage = "心を静めて";
        for (int i = 1; i <= cards; ++i) {
            casting.positionX[i] = 100 * i;
            casting.positionY[i] = 150;
            casting.positionLabel[i] = QString("位置%1").arg(i);
        }
        ASSERT_TRUE(SAVE_CASTING(1, casting, program().settings, program().table));
        EngineState& engine = program().engine;
        engine.currentCasting = 1;
        RESET_TABLE(window, 1);
        engine.startPending = 1;
    }

    // Runs until the sequence waits for the user (or ends).
    static void settle() {
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    RecordingSound sound;
    MAIN_P window;
};

TEST_F(Interpreter, EmptySequenceOnlyClearsTheTable) {
    loadCasting("");
    window.Label15->show();
    EXPECT_EQ(QCoro::waitFor(RUN_SEQUENCE(window)), -1);
    EXPECT_FALSE(window.Label15->isVisible());
    EXPECT_TRUE(sound.requests.empty());
}

TEST_F(Interpreter, DisplayOperationsRunToTheEnd) {
    loadCasting(" 1 7");
    EXPECT_EQ(QCoro::waitFor(RUN_SEQUENCE(window)), -1);
    EXPECT_TRUE(window.Label6->isVisible());
    EXPECT_EQ(window.Label6->text(), "心を静めて");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(window.Picture1[i]->isVisible()) << i;
        EXPECT_EQ(window.Label10[i]->text(), QString("位置%1").arg(i));
    }
    EXPECT_FALSE(window.Picture1[4]->isVisible());
    EXPECT_EQ(window.Label2[2]->text(), "");
}

TEST_F(Interpreter, DeckTooSmallForThePositionsEndsTheRunAndReloads) {
    loadCasting(" 1", 3, 2);
    program().casting.castingMessage = "changed in memory";
    EXPECT_EQ(QCoro::waitFor(RUN_SEQUENCE(window)), 0);
    EXPECT_EQ(program().engine.stopRequested, 1);
    EXPECT_FALSE(window.Label6->isVisible());
    EXPECT_EQ(program().casting.castingMessage, "心を静めて") << "the casting was read again";
}

TEST_F(Interpreter, JumpToTheStartLoopsWithTheDeckCarriedOver) {
    loadCasting(" 13734");
    START_STEP(window);
    settle();
    EXPECT_TRUE(window.Label6->isVisible());
    EXPECT_EQ(window.Label2[2]->text(), "次へ");

    program().deck.deckOrder[1] = 17;
    window.Label6->hide();
    NEXT_STEP(window);
    settle();
    EXPECT_TRUE(window.Label6->isVisible()) << "the message of the first line shows again";
    EXPECT_EQ(window.Label2[2]->text(), "次へ");
    EXPECT_EQ(program().deck.deckOrder[1], 17);

    program().engine.stopRequested = 1;
    notifyEngine();
    settle();
    EXPECT_EQ(window.Label2[2]->text(), "次へ") << "a stopped run skips the step after";
}

TEST_F(Interpreter, JumpTargetsCountTheImplicitClearAsTheFirstLine) {
    // 35 goes back to the first stored operation (the sound), 36 to the second (the wait).
    for (const auto& [jump, soundsAfterNext] : {std::pair{"35", 2u}, std::pair{"36", 1u}}) {
        sound.requests.clear();
        loadCasting(QString("5037") + jump);
        START_STEP(window);
        settle();
        ASSERT_EQ(sound.requests.size(), 1u) << jump;
        EXPECT_TRUE(sound.requests[0].path.endsWith("WAV/SD01.WAV"));
        EXPECT_TRUE(sound.requests[0].wait);
        NEXT_STEP(window);
        settle();
        EXPECT_EQ(sound.requests.size(), soundsAfterNext) << jump;
        cancelRun();
        settle();
    }
}

TEST_F(Interpreter, EndingTheCastingReturnsToTheStartUpState) {
    loadCasting(" 1 838 1");
    window.Label2[2]->setText("スタート");
    EXPECT_EQ(QCoro::waitFor(RUN_SEQUENCE(window)), 0) << "the message after the end never shows";
    EXPECT_EQ(program().engine.currentCasting, 0);
    EXPECT_FALSE(window.Label6->isVisible());
    EXPECT_FALSE(window.Picture1[1]->isVisible());
    EXPECT_TRUE(window.Label15->isVisible());
    EXPECT_EQ(window.Label15->text(), "ようこそ");
    EXPECT_EQ(window.Label2[2]->text(), "");

    // With no casting current the start button does nothing.
    QTest::mousePress(window.Label2[2], Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.Label15->isVisible());
}

TEST_F(Interpreter, RightClickAdvancesAWaitAndStartsAPendingCasting) {
    loadCasting("37 1");
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(400, 200));
    settle();
    EXPECT_EQ(program().engine.startPending, 0);
    EXPECT_EQ(window.Label2[2]->text(), "次へ");
    EXPECT_FALSE(window.Label6->isVisible());
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(400, 200));
    settle();
    EXPECT_TRUE(window.Label6->isVisible());
}

TEST_F(Interpreter, StartButtonIsIgnoredWhileCardsMove) {
    loadCasting("37 1");
    program().engine.cardMoving = 1;
    QTest::mousePress(window.Label2[2], Qt::LeftButton);
    settle();
    EXPECT_EQ(program().engine.startPending, 1);
}

TEST_F(Interpreter, CancelledRunNeverContinues) {
    loadCasting("37 1");
    auto run = RUN_SEQUENCE(window);
    settle();
    // A new casting start: the old run is cancelled and the flags are reset for the new one.
    cancelRun();
    program().engine.stopRequested = 0;
    program().engine.waitReleased = -1;
    notifyEngine();
    EXPECT_EQ(QCoro::waitFor(std::move(run)), 0);
    EXPECT_FALSE(window.Label6->isVisible());
}

TEST_F(Interpreter, BackgroundOperationsShowAndClearThePicture) {
    QImage back(64, 48, QImage::Format_RGB32);
    back.fill(Qt::darkGreen);
    ASSERT_TRUE(back.save(folder.path("PICT/BACK03.BMP"), "BMP"));
    program().settings.stretchBackground = 1;
    loadCasting("42");
    EXPECT_EQ(QCoro::waitFor(RUN_SEQUENCE(window)), -1);
    EXPECT_EQ(window.backgroundPicture().size(), window.size());
    loadCasting("39");
    EXPECT_EQ(QCoro::waitFor(RUN_SEQUENCE(window)), -1);
    EXPECT_TRUE(window.backgroundPicture().isNull());
}

} // namespace
} // namespace vellorin
