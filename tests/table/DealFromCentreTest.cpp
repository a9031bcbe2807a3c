/*
 * Checks dealing cards from a stack at the table centre to their laid places. Each card's moves
 * are recorded through an event filter, so the tests can see where it ends, the path it glides
 * along frame by frame, and where a stop request leaves it. QCoro::waitFor runs the event loop
 * while a deal plays, which lets the timers that pace frames and deliver the stop fire.
 */
#include "LoadedTable.h"
#include "engine/EngineWaits.h"
#include "shell/Durations.h"
#include "support/WavBytes.h"
#include "table/BarSurface.h"
#include "table/CardSurface.h"
#include "table/Effects.h"
#include "table/TableLayout.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QTimer>

namespace vellorin {
namespace {

using namespace std::chrono_literals;

class DealFromCentre : public testing::LoadedTable {
protected:
    // Movement and sound start on for every test; a test may turn them off before loading.
    DealFromCentre() { s.settings.motionAndSound = 1; }

    QPoint tableCentre() const { return {s.table.tableCentreX, s.table.tableCentreY}; }

    // Member initialisers run before the constructor body, so the body may already use s.
    ProgramState& s = program();
};

// Records where a widget goes, in order.
class MoveRecorder : public QObject {
public:
    std::vector<QPoint> places;

protected:
    // Returns false so every event still reaches the widget; only Move positions are kept, in
    // arrival order.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move)
            places.push_back(static_cast<QMoveEvent*>(event)->pos());
        return false;
    }
};

TEST_F(DealFromCentre, DealtCardsLandWhereLaidCardsLie) {
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(50));
    s.casting.castingCardCount = 3;
    position(1, 100, 200);
    position(2, 301, 150, 1);
    position(3, 110, 210);
    // Laid once with motion off, to get the geometry a dealt card must match.
    s.settings.motionAndSound = 0;
    MAIN_P& w = loadWindow();
    QCoro::waitFor(LAY_CASTING_CARDS(w));
    std::vector<QRect> laid;
    for (int i = 1; i <= 3; ++i)
        laid.push_back(w.Picture1[i]->geometry());

    // Odd sizes lose the same half pixel either way, whatever side of the centre.
    s.settings.motionAndSound = 1;
    QCoro::waitFor(LAY_CASTING_CARDS(w));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w.Picture1[i]->geometry(), laid[i - 1]) << i;
        EXPECT_TRUE(w.Picture1[i]->isVisible()) << i;
    }
    // The moving flag must be back to 0 once the deal returns.
    EXPECT_EQ(s.engine.cardMoving, 0);
    EXPECT_EQ(sound.requests.size(), 3u) << "one effect per card dealt";
    // The last child is the topmost in Qt's stacking order, so Picture3 must end in front.
    EXPECT_EQ(w.children().indexOf(w.Picture3), w.children().size() - 1);
}

TEST_F(DealFromCentre, ACardGlidesFromTheCentreStackInEqualWholeParts) {
    s.casting.castingCardCount = 1;
    s.settings.moveFrames = 4;
    MAIN_P& w = loadWindow();
    const QPoint place = tableCentre() + QPoint(103, -50);
    position(1, place.x(), place.y());
    MoveRecorder moves;
    w.Picture1[1]->installEventFilter(&moves);

    QElapsedTimer clock;
    clock.start();
    QCoro::waitFor(DEAL_FROM_CENTRE(w));
    EXPECT_GE(clock.elapsed(), 4 * frameInterval.count()) << "paced by time, a frame at a time";
    // The stack lies centred with half sizes rounded (20.5 to 20, 35.5 to 36).
    const QPoint stack = tableCentre() - QPoint(20, 36);
    // Frame i moves i/4 of the offset (103, -50) from the stack, truncated toward zero: 25.75 to
    // 25, -12.5 to -12, 77.25 to 77 and -37.5 to -37. After the glide the card settles centred on
    // its place with halves truncated (20, 35), one pixel below the stack's rounded (20, 36).
    const std::vector<QPoint> expected{stack,
                                       stack + QPoint(25, -12),
                                       stack + QPoint(51, -25),
                                       stack + QPoint(77, -37),
                                       stack + QPoint(103, -50),
                                       place - QPoint(20, 35)};
    EXPECT_EQ(moves.places, expected);
}

TEST_F(DealFromCentre, AStopEndsTheDealWhereItIsAndStartAndNextAnswerAgain) {
    s.casting.castingCardCount = 2;
    // With 1000 frames the deal is still under way when the stop comes at 100 ms.
    s.settings.moveFrames = 1000;
    MAIN_P& w = loadWindow();
    position(1, tableCentre().x() + 300, tableCentre().y());
    position(2, tableCentre().x() - 300, tableCentre().y());
    // Runs from the event loop that waitFor keeps turning, while the deal is in progress.
    QTimer::singleShot(100ms, [] {
        program().engine.stopRequested = 1;
        notifyEngine();
    });
    QElapsedTimer clock;
    clock.start();
    QCoro::waitFor(DEAL_FROM_CENTRE(w));
    // Far short of a full 1000-frame deal, so the stop cut the glide short.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(s.engine.cardMoving, 0);
    const QPoint stack = tableCentre() - QPoint(20, 36);
    // Card 1 was heading right from the stack and must have moved part of its 300 pixels.
    EXPECT_GT(w.Picture1[1]->x(), stack.x()) << "on its way";
    EXPECT_LT(w.Picture1[1]->x(), stack.x() + 300);
    EXPECT_EQ(w.Picture1[2]->pos(), stack) << "still on the stack";
}

} // namespace
} // namespace vellorin
