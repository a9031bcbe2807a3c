/*
 * Tests that starting a slot through START_CASTING puts its casting on the table window. It covers
 * the engine flags, the deck string, the start caption, card pictures, the message label, the
 * background and the pressed look of the casting bar. Each test saves definitions with saveCasting
 * and sets program() settings, then calls start, which blocks until the coroutine has finished.
 * The last two tests keep the task instead, so that a second start can arrive while the first is
 * still laying out or waiting. Every assertion reads the shared program() state or the window's
 * widgets after the load.
 */
#include "editors/CastingList.h"
#include "editors/CastingTable.h"
#include "engine/EngineWaits.h"
#include "support/QtPrinters.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/TableLabel.h"

#include <QCoro/QCoroTask>

namespace vellorin {
namespace {

using testing::CastingTable;

class StartCasting : public CastingTable {
protected:
    // Blocking here means every check after start sees a finished load; a test that must act
    // mid-load holds the Task itself instead.
    void start(int p) { QCoro::waitFor(START_CASTING(window, p)); }

    // Counts the visible pictures at indices 1 to 78; index 0 is not counted.
    int visibleCards() const {
        int count = 0;
        for (int i = 1; i <= 78; ++i)
            count += window.Picture1[i]->isVisible();
        return count;
    }

    // The centre is allowed one pixel either way, so rounding of an odd label size cannot fail the
    // check.
    void expectMessageCentred(const QString& text) {
        EXPECT_TRUE(window.Label6->isVisible());
        EXPECT_EQ(window.Label6->text(), text);
        const TableGeometry& table = program().table;
        EXPECT_NEAR(window.Label6->geometry().center().x(), table.tableCentreX, 1);
        EXPECT_NEAR(window.Label6->geometry().center().y(), table.tableCentreY, 1);
    }
};

TEST_F(StartCasting, LoadsTheSlotOfThePageReadyToStart) {
    // The same slot is saved again on each pass, so the second pass checks that hidden cards
    // really hide the three from the first.
    for (int showCards : {1, 0}) {
        SCOPED_TRACE(showCards);
        saveCasting(53, [&](CastingDefinition& casting) {
            casting.showCastingCards = static_cast<std::int16_t>(showCards);
            casting.showCastingMessage = 1;
            casting.castingMessage = "心を静めて";
        });
        // The name in settings differs from the one in the file, and the test expects castingName
        // to take the settings one.
        program().settings.castingNames[53] = "改めた名前";
        // With page 1 current, bar slot 3 is expected to load casting 53.
        program().castingPage = 1;
        window.refreshCastingBarCaptions();
        // Another bar label starts selected, so the test can check that the start takes that look
        // off it.
        window.Label1[5]->showSelectedLook(true);

        start(3);

        const EngineState& engine = program().engine;
        EXPECT_EQ(engine.currentCasting, 53);
        EXPECT_EQ(engine.startPending, 1);
        EXPECT_EQ(engine.loadInProgress, 0);
        EXPECT_EQ(program().casting.castingName, "改めた名前");
        // The three two-digit entries match the three pictures expected when showCastingCards is
        // 1.
        EXPECT_EQ(program().deck.initialDeckString, "010203");
        EXPECT_EQ(window.Label2[2]->text(), "スタート");
        EXPECT_EQ(visibleCards(), showCards == 1 ? 3 : 0);
        EXPECT_TRUE(window.Label6->isVisible());
        EXPECT_EQ(window.Label6->text(), "心を静めて");
        EXPECT_TRUE(window.Label1[3]->showsSelectedLook());
        EXPECT_EQ(window.Label1[3]->bevel()->state, bevelPressed);
        EXPECT_FALSE(window.Label1[5]->showsSelectedLook());
    }
}

TEST_F(StartCasting, AKeyCardInTheSequenceIsCountedBeforeItRuns) {
    const struct {
        const char* sequence;
        int keyCardShown;
    } cases[] = {{"1033", 1}, {"3310", 1}, {" 0 12738", 0}, {"1331", 0}, {" 3 3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        saveCasting(1, [&](CastingDefinition& casting) {
            casting.operationSequence = QString::fromLatin1(c.sequence);
            // Operations take two characters each: "1033" gives a count of 2 and " 0 12738" a
            // count of 4.
            casting.operationCount =
                static_cast<std::int16_t>(casting.operationSequence.size() / 2);
        });
        start(1);
        EXPECT_EQ(program().engine.keyCardShown, c.keyCardShown);
    }
}

TEST_F(StartCasting, ShowsTheCastingsBackgroundInPlaceOfTheTables) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Background number 2 is expected to load this BACK03 file, so a 10 by 10 picture marks that
    // it was read.
    ASSERT_TRUE(picture.save(folder.path("PICT/BACK03.BMP"), "BMP"));
    const struct {
        int showBackground;
        int stretch;
        QSize shown;
    } cases[] = {{0, 0, {0, 0}}, {1, 0, {10, 10}}, {1, 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.showBackground) + "/" +
                     ::testing::PrintToString(c.stretch));
        // A 3 by 3 picture is set before each case, so a case that shows nothing proves the start
        // cleared it.
        window.setBackgroundPicture(QImage(3, 3, QImage::Format_RGB32));
        program().settings.stretchBackground = static_cast<std::int16_t>(c.stretch);
        saveCasting(1, [&](CastingDefinition& casting) {
            casting.showCastingBackground = static_cast<std::int16_t>(c.showBackground);
            casting.castingBackgroundNumber = 2;
        });
        start(1);
        const QSize expected = c.stretch == 1 ? window.size() : c.shown;
        EXPECT_EQ(window.backgroundPicture().size(), expected);
    }
}

TEST_F(StartCasting, ASlotWithoutAFileShowsOnlyItsMessage) {
    // Slot 7 was never saved, so no file exists for it.
    start(7);
    EXPECT_EQ(program().engine.currentCasting, 7);
    EXPECT_EQ(visibleCards(), 0);
    expectMessageCentred("キャスティング設定ファイルが存在しません。");
}

TEST_F(StartCasting, ATarotCastingIsRefused) {
    // A background file exists for the refused casting, so the null picture shows that a refusal
    // loads no background at all.
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(folder.path("PICT/BACK01.BMP"), "BMP"));
    saveCasting(2, [](CastingDefinition& casting) {
        casting.castingDeckKind = 0;
        casting.showCastingBackground = 1;
    });
    start(2);

    const EngineState& engine = program().engine;
    EXPECT_EQ(engine.startPending, 0);
    EXPECT_EQ(engine.loadInProgress, 0);
    EXPECT_TRUE(program().casting.deckString.isEmpty());
    EXPECT_EQ(window.Label2[2]->text(), "");
    EXPECT_FALSE(window.Label1[2]->showsSelectedLook());
    EXPECT_TRUE(window.backgroundPicture().isNull());
    EXPECT_EQ(visibleCards(), 0);
    expectMessageCentred("ヴェロリンのファイルではありません。");
}

// Laying the cards out lets input in; a second start arriving then stops the laying out
// and leaves the first casting loaded.
TEST_F(StartCasting, ASecondStartWhileLayingOutOnlyStopsTheFirst) {
    saveCasting(1);
    saveCasting(2);
    // The task is held without waiting; it is suspended while laying out, with loadInProgress at
    // 1.
    QCoro::Task<> first = START_CASTING(window, 1);
    ASSERT_EQ(program().engine.loadInProgress, 1);

    // The second start only raises stopRequested; slot 2 is not loaded.
    start(2);
    EXPECT_EQ(program().engine.stopRequested, 1);
    QCoro::waitFor(first);

    const EngineState& engine = program().engine;
    EXPECT_EQ(engine.currentCasting, 1);
    EXPECT_EQ(engine.startPending, 1);
    EXPECT_EQ(engine.loadInProgress, 0);
    EXPECT_EQ(window.Label2[2]->text(), "スタート");
    // Fewer than three cards are shown, because the laying out stopped part way.
    EXPECT_LT(visibleCards(), 3);
    EXPECT_FALSE(window.Label1[2]->showsSelectedLook());

    // Once the first load has ended, a start of slot 2 loads it normally.
    start(2);
    EXPECT_EQ(program().engine.currentCasting, 2) << "once loaded, a start loads again";
}

TEST_F(StartCasting, AStartEndsAWaitingRunForGood) {
    saveCasting(1);
    bool continued = false;
    bool cancelled = false;
    // The run captures its flags by reference; they live until the waitFor below ends it.
    auto waitingRun = [&]() -> QCoro::Task<> {
        try {
            co_await waitUntil([] { return program().engine.waitReleased == -1; });
            continued = true;
        } catch (const RunCancelled&) {
            cancelled = true;
        }
    };
    QCoro::Task<> run = waitingRun();

    // The start comes while the run waits; the release and notify after it would let the run
    // continue if it were still alive, so catching RunCancelled shows the start already ended it.
    start(1);
    program().engine.waitReleased = -1;
    notifyEngine();
    QCoro::waitFor(run);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(continued);
}

} // namespace
} // namespace vellorin
