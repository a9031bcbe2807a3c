#include "EngineTable.h"

namespace vellorin {
namespace {

using testing::EngineTable;

// The fake table is 800 x 480, its centre (400, 240); the casting's first card lies at
// (100, 150).
class TableResize : public EngineTable {
protected:
    void resizeTable(QSize size) {
        table.size = size;
        engine.followTableResize();
        settle();
    }
};

TEST_F(TableResize, WithAutomaticAdjustmentTheCastingKeepsItsPlaceToTheCentre) {
    program.settings.autoAdjustPositions = 1;
    keepCasting(1, "0837");
    choose(1);
    engine.startOrAdvance();
    settle();
    ASSERT_EQ(table.instructions, QString()) << "the instruction line is off here";

    resizeTable({900, 580});
    EXPECT_EQ(table.shifts, (std::vector<QPoint>{{50, 50}})) << "what lies on the table moves";
    EXPECT_EQ(engine.casting()->position(1).centre, QPoint(150, 200));
    EXPECT_EQ(engine.run()->casting().position(1).centre, QPoint(150, 200))
        << "the run goes on with the moved casting";

    resizeTable({901, 580});
    EXPECT_EQ(table.shifts.size(), 1u) << "half a pixel does not move the centre";
    resizeTable({800, 480});
    EXPECT_EQ(table.shifts.back(), QPoint(-50, -50));
    EXPECT_EQ(engine.casting()->position(1).centre, QPoint(100, 150)) << "no drift";
}

// A row laid out for a draw keeps the places its draw knows it by; the casting follows the
// resize once the draw is done, and the operation's name stays under the top of the table.
TEST_F(TableResize, ARowOnTheTableStaysUntilItsOperationIsDone) {
    program.settings.autoAdjustPositions = 1;
    keepCasting(1, "2437");
    choose(1);
    engine.startOrAdvance();
    settle();
    const int rowTop = table.cards[1].place.top();

    resizeTable({900, 580});
    EXPECT_TRUE(table.shifts.empty()) << "the row stays where the draw laid it";
    EXPECT_EQ(engine.casting()->position(1).centre, QPoint(100, 150));
    click(30);
    EXPECT_EQ(table.cards[30].place.top(), rowTop - 10) << "a pick rises above the row";

    next();
    EXPECT_EQ(table.shifts, (std::vector<QPoint>{{50, 50}})) << "the casting follows now";
    EXPECT_EQ(engine.casting()->position(1).centre, QPoint(150, 200));
    EXPECT_EQ(engine.run()->casting().position(1).centre, QPoint(150, 200));
}

// A casting chosen again is read for the table as it is now: the resize its earlier draw
// held back is not laid over it a second time.
TEST_F(TableResize, ACastingChosenDuringADrawForgetsTheResizeTheDrawHeldBack) {
    program.settings.autoAdjustPositions = 1;
    keepCasting(1, "2437");
    choose(1);
    engine.startOrAdvance();
    settle();
    resizeTable({900, 580});
    choose(1);
    engine.startOrAdvance();
    settle();
    next();
    EXPECT_TRUE(table.shifts.empty());
    EXPECT_EQ(engine.casting()->position(1).centre, QPoint(100, 150));
}

TEST_F(TableResize, WithoutItTheCastingStaysWhereItWasLaid) {
    program.settings.autoAdjustPositions = 0;
    keepCasting(1, "0837");
    choose(1);
    resizeTable({900, 580});
    EXPECT_TRUE(table.shifts.empty());
    EXPECT_EQ(engine.casting()->position(1).centre, QPoint(100, 150));
}

} // namespace
} // namespace vellorin
