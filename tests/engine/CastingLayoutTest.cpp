/*
 * Tests the engine's layout steps on the fake table: laying card backs, showing labels, dealing
 * from the centre, drawing lines, laying the deck row and gliding one card. Each step runs on a
 * CastingRun made over the fixture's Casting. The run helper waits for the step and reports
 * whether it ended by RunEnded. Timers end runs part way to check what is left on the table. Card
 * backs are 41 by 71, or 71 by 41 when horizontal.
 */
#include "engine/CastingLayout.h"

#include "EngineTable.h"
#include "engine/DeckRow.h"
#include "engine/Glide.h"
#include "platform/Durations.h"
#include "support/QtPrinters.h"
#include "support/WavBytes.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vellorin {
namespace {

using namespace std::chrono_literals;
using testing::EngineTable;
using Request = testing::RecordingSound::Request;

class CastingLayout : public EngineTable {
protected:
    // Every test here lays out a Rune casting.
    CastingLayout() { layout.deckKind = DeckKind::Rune; }

    // Sets position i's centre and placement; positionCount still has to cover i for it to be
    // laid.
    void position(int i, int x, int y, Placement placement = Placement::Vertical) {
        layout.position(i).centre = {x, y};
        layout.position(i).placement = placement;
    }

    // Lines are stored enabled; a test turns one off afterwards.
    void line(int k, int from, int to) { layout.lines[k] = {from, to, true}; }

    std::shared_ptr<CastingRun> newRun() { return ownRunOn(layout); }

    // Runs a procedure on a run of its own; true when the run ended it.
    template <class Procedure> bool run(Procedure procedure, std::shared_ptr<CastingRun> on = {}) {
        // A run passed in is reused, so the test can end it from a timer while the step is
        // waiting.
        const std::shared_ptr<CastingRun> r = on ? on : newRun();
        // The lambda takes the run and the procedure as parameters, so the coroutine frame keeps
        // its own copies, and the shared pointer keeps the run alive until the step returns.
        return QCoro::waitFor(
            [](std::shared_ptr<CastingRun> r, Procedure procedure) -> QCoro::Task<bool> {
                try {
                    co_await procedure(*r);
                } catch (const RunEnded&) {
                    co_return true;
                }
                co_return false;
            }(r, procedure));
    }

    // Halves are cut by integer division.
    QPoint tableCentre() const { return {table.size.width() / 2, table.size.height() / 2}; }

    Casting layout;
};

TEST_F(CastingLayout, BacksLieCentredOnTheirPlacesTheLastOnTopUnderTheBars) {
    layout.positionCount = 3;
    position(1, 100, 200);
    position(2, 300, 150, Placement::Horizontal);
    position(3, 110, 210);
    table.cards[4].shown = true; // left from an earlier casting
    program.settings.motionAndSound = 1;

    run(layCardBacks);
    // Vertical 41 by 71 at (100, 200) gives left 80 and top 165; horizontal 71 by 41 at (300, 150)
    // gives 265 and 130.
    EXPECT_EQ(table.cards[1].place, QRect(80, 165, 41, 71)) << "41 wide at 100 starts at 80";
    EXPECT_EQ(table.cards[2].place, QRect(265, 130, 71, 41));
    EXPECT_EQ(table.cards[2].picture, "back R L");
    EXPECT_EQ(table.cards[3].place, QRect(90, 175, 41, 71));
    EXPECT_EQ(table.shownCards(), 3);
    // Cards are raised in position order, then 0 for the bars.
    EXPECT_EQ(table.raised, (std::vector<int>{1, 2, 3, 0})) << "the bars come last";

    EXPECT_TRUE(sound.requests.empty()) << "no WAV/EF01.WAV";
    // An effect is requested only when the file exists; once it does, each of the three cards asks
    // for it.
    folder.writeBytes("WAV/EF01.WAV", "RIFF");
    run(layCardBacks);
    EXPECT_EQ(sound.requests, std::vector<Request>(3, {folder.path("WAV/EF01.WAV"), true}));
}

TEST_F(CastingLayout, NoPositionsShowNoCardsButTheBarsStillComeToTheFront) {
    table.cards[1].shown = true;
    run(layCardBacks);
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.raised, std::vector<int>{0});
}

TEST_F(CastingLayout, AnEndedRunLeavesTheCardsLaidSoFar) {
    layout.positionCount = 3;
    for (int i = 1; i <= 3; ++i)
        position(i, 100 * i, 200);
    // The card delay is huge, so only the run ending at 50 ms can let the step return quickly.
    program.settings.cardDelay = 50'000'000;
    const std::shared_ptr<CastingRun> r = newRun();
    QTimer::singleShot(50ms, [r] { r->end(RunEnd::Stopped); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(run(layCardBacks, r));
    EXPECT_LT(clock.elapsed(), 5000) << "the delay after the first card ends with the run";
    EXPECT_TRUE(table.cards[1].shown);
    EXPECT_FALSE(table.cards[2].shown);
}

TEST_F(CastingLayout, LabelsTakeTheirTextsAndPlaces) {
    layout.labelCount = 2;
    layout.position(1).label = "過去";
    layout.position(1).labelCentre = {100, 300};
    layout.position(2).label = "現在の状況";
    layout.position(2).labelCentre = {400, 120};
    // Label 5 was left shown from earlier and is expected hidden after this step.
    table.labels[5].shown = true;
    run(showLabels);
    EXPECT_EQ(table.labels[1].text, "過去");
    EXPECT_EQ(table.labels[1].centre, QPoint(100, 300));
    EXPECT_EQ(table.labels[2].text, "現在の状況");
    EXPECT_TRUE(table.labels[2].shown);
    EXPECT_FALSE(table.labels[5].shown);
}

TEST_F(CastingLayout, DealtCardsLandWhereLaidCardsLie) {
    // A real short WAV gives the deal an effect to request for each card.
    folder.writeBytes("WAV/EF01.WAV", testing::squareWaveWav(50));
    layout.positionCount = 3;
    position(1, 100, 200);
    // An odd centre checks that the dealt card lands where the laid one did.
    position(2, 301, 150, Placement::Horizontal);
    position(3, 110, 210);
    run(layCardBacks);
    std::vector<QRect> laid;
    for (int i = 1; i <= 3; ++i)
        laid.push_back(table.cards[i].place);

    // Odd sizes lose the same half pixel either way, whatever side of the centre.
    program.settings.motionAndSound = 1;
    table.raised.clear();
    const std::shared_ptr<CastingRun> r = newRun();
    run(dealFromCentre, r);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.cards[i].place, laid[i - 1]) << i;
        EXPECT_TRUE(table.cards[i].shown) << i;
    }
    EXPECT_FALSE(r->cardsMoving());
    EXPECT_EQ(sound.requests.size(), 3u) << "one effect per card dealt";
    EXPECT_EQ(table.raised.back(), 0) << "the bars come last";
}

TEST_F(CastingLayout, ACardGlidesFromTheCentreStackInEqualWholeParts) {
    layout.positionCount = 1;
    // Four frames make four equal parts of the way.
    program.settings.moveFrames = 4;
    const QPoint place = tableCentre() + QPoint(103, -50);
    position(1, place.x(), place.y());

    QElapsedTimer clock;
    clock.start();
    run(dealFromCentre);
    EXPECT_GE(clock.elapsed(), 4 * frameInterval.count()) << "paced by time, a frame at a time";
    // The stack lies centred with half sizes rounded (20.5 to 20, 35.5 to 36); each part
    // of the way is cut towards zero (-12.5 to -12).
    const QPoint stack = tableCentre() - QPoint(20, 36);
    // From stack to place the offset is (103, -50); each frame takes i quarters of it, cut towards
    // zero: 103 * 2 / 4 = 51.5 gives 51, -50 * 3 / 4 = -37.5 gives -37. The last move sets the
    // card's top left where the laid card lies.
    const std::vector<std::pair<int, QPoint>> expected{{1, stack},
                                                       {1, stack + QPoint(25, -12)},
                                                       {1, stack + QPoint(51, -25)},
                                                       {1, stack + QPoint(77, -37)},
                                                       {1, stack + QPoint(103, -50)},
                                                       {1, place - QPoint(20, 35)}};
    EXPECT_EQ(table.moves, expected);
}

TEST_F(CastingLayout, AnEndedDealStopsWhereItIsAndGivesTheStartButtonBack) {
    layout.positionCount = 2;
    // A thousand frames keep the first card gliding when the timer ends the run at 100 ms.
    program.settings.moveFrames = 1000;
    position(1, tableCentre().x() + 300, tableCentre().y());
    position(2, tableCentre().x() - 300, tableCentre().y());
    const std::shared_ptr<CastingRun> r = newRun();
    QTimer::singleShot(100ms, [r] {
        ASSERT_TRUE(r->cardsMoving());
        r->end(RunEnd::Replaced);
    });
    EXPECT_TRUE(run(dealFromCentre, r));
    EXPECT_FALSE(r->cardsMoving());
    const QPoint stack = tableCentre() - QPoint(20, 36);
    EXPECT_GT(table.cards[1].place.x(), stack.x()) << "on its way";
    EXPECT_LT(table.cards[1].place.x(), stack.x() + 300);
    // Card 2 was still waiting its turn, so it never left the stack.
    EXPECT_EQ(table.cards[2].place.topLeft(), stack) << "still on the stack";
}

TEST_F(CastingLayout, LinesJoinTheCardsWhereTheyLieNow) {
    layout.positionCount = 3;
    position(1, 100, 200);
    position(2, 300, 150, Placement::Horizontal);
    position(3, 500, 300);
    line(0, 1, 2);
    line(1, 2, 3);
    layout.lines[1].enabled = false;
    line(2, 1, 1);  // nothing to see
    line(3, 1, 82); // no such card
    line(4, 1, 80); // the significator's slot, never a card on the table
    line(24, 3, 1);
    run(layCardBacks);
    // Moved after laying out, so the line is expected to start from this new place.
    table.moveCard(3, {600, 50}); // moved by hand

    drawLines(*newRun());
    // A width of 0 draws one pixel wide.
    // Centres round halves to even: 80 + 20.5 is 100, 600 + 20.5 is 620, 50 + 35.5 is 86.
    EXPECT_EQ(table.lines, (std::vector<testing::FakeTable::Line>{{QLineF(100, 200, 300, 150), 1},
                                                                  {QLineF(620, 86, 100, 200), 1}}));
}

TEST_F(CastingLayout, TheDeckRowIsCentredWithPlaceOneLeftmostAndOnTop) {
    for (int card = 1; card <= 25; ++card)
        layout.cardSet.push_back(card);
    const std::shared_ptr<CastingRun> r = newRun();
    // layDeckRow returns the top edge it used for the row.
    const int top = QCoro::waitFor(layDeckRow(*r));
    // The right end is rounded with halves to even (400 + (225 - 41) / 2 = 492), the row
    // then runs 9 pixels a card.
    EXPECT_EQ(table.cards[1].place.x(), 492 - 9 * 25);
    // Every card lies on the returned top, which is 240 - 35.5 rounded to 204.
    EXPECT_EQ(table.cards[1].place.y(), top);
    EXPECT_EQ(top, 240 - 36) << "204.5 rounds to the even 204";
    for (int place = 2; place <= 25; ++place)
        EXPECT_EQ(table.cards[place].place.x() - table.cards[place - 1].place.x(), 9) << place;
    EXPECT_EQ(table.shownCards(), 25);
    // Card 1 is raised last, so it covers the card to its right.
    EXPECT_EQ(table.raised.back(), 1) << "place 1 lies on top of its neighbours";
    EXPECT_FALSE(r->cardsMoving());
}

TEST_F(CastingLayout, AGlideMovesInWholeStepsRoundedDown) {
    program.settings.moveFrames = 3;
    table.moveCard(1, {0, 0});
    run([](CastingRun& r) { return glideCardTo(r, 1, {10, -10}); });
    EXPECT_EQ(table.cards[1].place.topLeft(), QPoint(10, -10));
    // moves[0] is the moveCard above; the glide's first step follows it. Here steps round down,
    // not towards zero as in the deal.
    EXPECT_EQ(table.moves[1].second, QPoint(3, -4)) << "10 / 3 is 3, -10 / 3 is -4";

    // With zero frames the glide does not move the card at all, not even to its target.
    program.settings.moveFrames = 0;
    table.moveCard(1, {0, 0});
    run([](CastingRun& r) { return glideCardTo(r, 1, {10, 10}); });
    EXPECT_EQ(table.cards[1].place.topLeft(), QPoint(0, 0)) << "no frames, no movement";
}

} // namespace
} // namespace vellorin
