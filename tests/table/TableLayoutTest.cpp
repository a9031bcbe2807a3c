/*
 * Tests LAY_CARD_BACKS and SHOW_LABELS on a loaded main window. Before loading, each test writes
 * the positions and settings it needs into the shared program state, then waits on the coroutine
 * with QCoro::waitFor, which runs the event loop until it finishes. Checks cover where each back
 * and label lies, which widgets stay hidden, the stacking against the bars, the sound requests and
 * how a stop request cuts the laying short.
 */
#include "table/TableLayout.h"

#include "LoadedTable.h"
#include "engine/EngineWaits.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"
#include "table/BarSurface.h"
#include "table/CardSurface.h"
#include "table/TableLabel.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTimer>

namespace vellorin {
namespace {

using namespace std::chrono_literals;

class TableLayout : public testing::LoadedTable {
protected:
    // Higher is nearer the top: raising a widget moves it to the end of its parent's list.
    int stackingOf(const QWidget* widget) const { return int(window->children().indexOf(widget)); }

    // This is a reference to the global state, so writes through s take effect in the window that
    // loadWindow builds afterwards.
    ProgramState& s = program();
};

// The backs are 41 x 71, so a centre of (100, 200) gives a corner of (100 - 20, 200 - 35) = (80,
// 165). The turned 71 x 41 back at (300, 150) gives (265, 130).
TEST_F(TableLayout, BacksLieCentredOnTheirPlacesTheLastOnTopUnderTheBars) {
    s.casting.castingCardCount = 3;
    position(1, 100, 200);
    position(2, 300, 150, 1);
    position(3, 110, 210);
    MAIN_P& w = loadWindow();
    // A card shown before the laying must be hidden by it, because the casting has only three
    // positions.
    w.Picture1[4]->show(); // left from an earlier casting
    s.settings.motionAndSound = 1;

    QCoro::waitFor(LAY_CARD_BACKS(w));
    EXPECT_EQ(w.Picture1[1]->geometry(), QRect(80, 165, 41, 71)) << "41 wide at 100 starts at 80";
    EXPECT_EQ(w.Picture1[2]->geometry(), QRect(265, 130, 71, 41));
    EXPECT_EQ(w.Picture1[3]->geometry(), QRect(90, 175, 41, 71));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(w.Picture1[i]->isVisible()) << i;
    EXPECT_FALSE(w.Picture1[4]->isVisible());

    // Each card laid is raised after the one before, and the bars are raised after all of them. So
    // the index order runs card 1, card 3, then Picture8, Picture10, Picture2 and Picture3.
    EXPECT_LT(stackingOf(w.Picture1[1]), stackingOf(w.Picture1[3]));
    EXPECT_LT(stackingOf(w.Picture1[3]), stackingOf(w.Picture8));
    EXPECT_LT(stackingOf(w.Picture8), stackingOf(w.Picture10));
    EXPECT_LT(stackingOf(w.Picture10), stackingOf(w.Picture2));
    EXPECT_LT(stackingOf(w.Picture2), stackingOf(w.Picture3));

    // motionAndSound is on, but until the WAV file exists the laying requests no sound.
    EXPECT_TRUE(sound.requests.empty()) << "no WAV/EF01.WAV";
    folder.writeBytes("WAV/EF01.WAV", "RIFF");
    QCoro::waitFor(LAY_CARD_BACKS(w));
    // With the file in place there is one request per card laid, three in all, each for that path
    // with the flag true.
    EXPECT_EQ(sound.requests, std::vector<testing::RecordingSound::Request>(
                                  3, {folder.path("WAV/EF01.WAV"), true}));
}

TEST_F(TableLayout, TarotBacksAreThePlaceholdersUntilADeckIsChosen) {
    s.casting.castingDeckKind = 0;
    s.casting.castingCardCount = 2;
    position(1, 200, 200);
    position(2, 400, 200, 1);
    MAIN_P& w = loadWindow();
    QCoro::waitFor(LAY_CARD_BACKS(w));
    // Position 2 lies turned, which is why its back is wider than it is tall.
    EXPECT_EQ(w.Picture1[1]->size(), QSize(41, 71)) << "holder 0 takes the rune back at start-up";
    EXPECT_EQ(w.Picture1[2]->size(), QSize(72, 40));
}

TEST_F(TableLayout, NoPositionsShowNoCardsButTheBarsStillComeToTheFront) {
    MAIN_P& w = loadWindow();
    w.Picture1[1]->show();
    w.Picture1[1]->raise();
    QCoro::waitFor(LAY_CARD_BACKS(w));
    for (int i = 1; i <= 78; ++i)
        EXPECT_FALSE(w.Picture1[i]->isVisible()) << i;
    // Picture8 still ends up above a card that was raised earlier, even though no card is laid.
    EXPECT_LT(stackingOf(w.Picture1[1]), stackingOf(w.Picture8));
}

TEST_F(TableLayout, AStopEndsTheLayingWithTheCardsLaidSoFar) {
    s.casting.castingCardCount = 3;
    s.casting.castingLabelCount = 3;
    for (int i = 1; i <= 3; ++i) {
        position(i, 100 * i, 200);
        s.casting.positionLabel[i] = "ラベル";
    }
    // The delay after each card is far longer than the test may take, so only the stop can end it.
    s.settings.cardDelay = 50'000'000;
    MAIN_P& w = loadWindow();
    // The timer fires inside waitFor's event loop, 50 ms into the delay after card 1. notifyEngine
    // wakes the waiting engine so it sees the stop flag.
    QTimer::singleShot(50ms, [] {
        program().engine.stopRequested = 1;
        notifyEngine();
    });
    QElapsedTimer clock;
    clock.start();
    QCoro::waitFor(LAY_CARD_BACKS(w));
    // Elapsed time is in milliseconds, so this allows five seconds.
    EXPECT_LT(clock.elapsed(), 5000) << "the delay after the first card ends on the stop";
    EXPECT_TRUE(w.Picture1[1]->isVisible());
    EXPECT_FALSE(w.Picture1[2]->isVisible());

    // The stop is still set, so SHOW_LABELS is expected to show no label.
    QCoro::waitFor(SHOW_LABELS(w));
    EXPECT_FALSE(w.Label10[1]->isVisible());
}

TEST_F(TableLayout, LabelsShowTheirTextsCentredOnTheirPlaces) {
    s.casting.castingLabelCount = 2;
    s.casting.positionLabel[1] = "過去";
    s.casting.labelX[1] = 100;
    s.casting.labelY[1] = 300;
    s.casting.positionLabel[2] = "現在の状況";
    s.casting.labelX[2] = 400;
    s.casting.labelY[2] = 120;
    MAIN_P& w = loadWindow();
    // The width is fixed at 41 so the expected corner is known: 100 - 41 / 2 = 80.
    w.Label10[1]->setFixedWidth(41);
    w.Label10[5]->show();

    QCoro::waitFor(SHOW_LABELS(w));
    const TableLabel& first = *w.Label10[1];
    EXPECT_EQ(first.text(), "過去");
    EXPECT_EQ(first.pos(), QPoint(80, 300 - first.height() / 2)) << "41 wide at 100 starts at 80";
    const TableLabel& second = *w.Label10[2];
    EXPECT_EQ(second.text(), "現在の状況");
    EXPECT_EQ(second.pos(), QPoint(400 - second.width() / 2, 120 - second.height() / 2));
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    // A label beyond castingLabelCount is hidden, even though it was shown before.
    EXPECT_FALSE(w.Label10[5]->isVisible());
}

} // namespace
} // namespace vellorin
