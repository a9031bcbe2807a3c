/*
 * Exercises cutting and turning piles. `restackedDeck` is checked directly: it stacks the three
 * pile slots upper first, turning the cards of a turned pile. A fixture then drives operations 19,
 * 20 and 21 on a 25-rune casting. Clicking a card in the row cuts it into piles, clicking a pile's
 * end marks turns that pile, and dropping one pile on another swaps them with their turns. Next
 * restacks the deck and clears the table. Only the whole-deck operation 19 changes the deck at
 * each click.
 */
#include "EngineTable.h"
#include "engine/Piles.h"
#include "support/QtPrinters.h"

#include <QTest>

namespace vellorin {
namespace {

using testing::EngineTable;

// The end-mark texts of an upright and a turned pile; `turned` holds the same marks as `upright`
// in swapped places.
const QString upright = QStringLiteral("　天　　　地　");
const QString turned = QStringLiteral("　地　　　天　");

// Cards first..last (counting down when first > last), upright unless `reversed`.
DeckCards run(int first, int last, bool reversed = false) {
    DeckCards cards;
    // The loop counts up or down by the order of the ends, so run(3, 1) gives 3, 2, 1; every card
    // gets the same `reversed` flag.
    for (int card = first; first <= last ? card <= last : card >= last;
         first <= last ? ++card : --card)
        cards.push_back({static_cast<std::int16_t>(card), reversed});
    return cards;
}

// Slots are upper, middle and lower, and an empty slot is skipped. Pile bounds are 1-based places
// in the deck, so Pile{1, 40} covers its first 40 cards.
TEST(Piles, TheSlotsStackAgainUpperFirstWithTurnedPilesReversed) {
    const DeckCards deck = run(1, 78);
    const auto inSlots = [](std::optional<Pile> a, std::optional<Pile> b, std::optional<Pile> c) {
        return PileSlots{a, b, c};
    };
    const struct {
        const char* what;
        PileSlots inSlots;
        DeckCards expected;
    } cases[] = {
        {"two piles cut at 41, the lower turned",
         inSlots(Pile{1, 40}, std::nullopt, Pile{41, 78, true}),
         stacked({run(1, 40), run(41, 78, true)})},
        {"two piles swapped, nothing turned", inSlots(Pile{41, 78}, std::nullopt, Pile{1, 40}),
         stacked({run(41, 78), run(1, 40)})},
        {"three piles cut at 20 and 50, upper and middle swapped",
         inSlots(Pile{20, 49}, Pile{1, 19}, Pile{50, 78}),
         stacked({run(20, 49), run(1, 19), run(50, 78)})},
        {"the whole deck as one pile, turned",
         inSlots(std::nullopt, Pile{1, 78, true}, std::nullopt), run(1, 78, true)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(restackedDeck(deck, c.inSlots), c.expected) << c.what;

    // Turning a pile flips each card's flag rather than setting it. Card 45 was reversed, and its
    // pile now comes first, so it sits at index 4, upright.
    DeckCards reversedBefore = deck;
    reversedBefore[44].reversed = true; // card 45
    const DeckCards restacked =
        restackedDeck(reversedBefore, inSlots(Pile{41, 78, true}, std::nullopt, Pile{1, 40}));
    EXPECT_FALSE(restacked[4].reversed) << "card 45 turned back upright with its pile";
    EXPECT_EQ(rangeCaption(Pile{41, 78}), "41 ～ 78");
}

// A rune casting of 25 cards in place order that turns piles and then pauses. On the
// 800 x 480 fake table the piles (71 x 41) lie at (364, 100), (364, 220) and (364, 340).
class PileTurning : public EngineTable {
protected:
    // `showCardOperations` is on so the readouts are filled. The pause after the operation keeps
    // the table up for the checks, and `commonMeaning` sets the casting's common meaning display.
    void start(const QString& operation, bool commonMeaning = false) {
        program.settings.showCardOperations = 1;
        keepCasting(1, operation + "37",
                    [&](Casting& casting) { casting.meaningDisplay.common = commonMeaning; });
        choose(1);
        engine.startOrAdvance();
        settle();
    }
    // Slot numbers here run 0 to 2: upper, middle and lower.
    void clickMarks(int slot) { deliver({.kind = InputKind::PileEndMarksClicked, .pile = slot}); }
    void drop(int pile, int onto) {
        deliver({.kind = InputKind::PileDropped, .pile = pile, .dropPile = onto});
    }
    DeckCards deck() { return reading().deck; }
};

// The cut at card 11 makes piles 1..10 in the upper slot and 11..25 in the lower one, leaving the
// middle slot empty.
TEST_F(PileTurning, TwoPilesCutAtAClickedCardAndTheTurnedOneReversesAtNext) {
    start("20");
    EXPECT_EQ(table.operationReadout, "２分割してパイルの天地を選択");
    EXPECT_EQ(table.selectionReadout, "カット位置選択");
    click(1);
    EXPECT_FALSE(table.piles[0].shown) << "a cut above the first card is no cut";

    click(11);
    EXPECT_EQ(table.selectionReadout, "");
    EXPECT_EQ(table.piles[0].place, QRect(364, 100, 71, 41));
    EXPECT_EQ(table.piles[2].place, QRect(364, 340, 71, 41));
    EXPECT_EQ(table.piles[0].range, "1 ～ 10");
    EXPECT_EQ(table.piles[2].range, "11 ～ 25");
    EXPECT_TRUE(table.piles[2].endMarksShown);
    EXPECT_EQ(table.piles[2].endMarks, upright);
    EXPECT_FALSE(table.piles[1].shown);
    EXPECT_EQ(table.shownCards(), 0) << "the row went into the piles";
    EXPECT_TRUE(table.pilesDraggable);

    clickMarks(2);
    EXPECT_EQ(table.piles[2].endMarks, turned);
    EXPECT_EQ(deck(), run(1, 25)) << "the deck changes only at next";

    next();
    EXPECT_EQ(deck(), stacked({run(1, 10), run(11, 25, true)}));
    EXPECT_FALSE(table.piles[2].endMarksShown);
    EXPECT_FALSE(table.piles[0].rangeShown);
    EXPECT_FALSE(table.pilesDraggable);
    EXPECT_EQ(table.operationReadout, "");
    EXPECT_EQ(table.startCaption, "次へ");
}

// The turn given to the upper pile moves with it to the lower slot, so after next 1..10 comes last
// and reversed.
TEST_F(PileTurning, PilesDroppedOnEachOtherSwapWithTheirTurns) {
    start("20");
    click(11);
    clickMarks(0);
    drop(0, 0);
    drop(0, 1);
    EXPECT_EQ(table.piles[0].range, "1 ～ 10") << "a drop on itself or an empty slot does nothing";
    drop(0, 2);
    EXPECT_EQ(table.piles[0].range, "11 ～ 25");
    EXPECT_EQ(table.piles[0].endMarks, upright);
    EXPECT_EQ(table.piles[2].range, "1 ～ 10");
    EXPECT_EQ(table.piles[2].endMarks, turned) << "the turn goes with its pile";
    next();
    EXPECT_EQ(deck(), stacked({run(11, 25), run(1, 10, true)}));
}

// Card 25 cannot make the first cut, since a second cut must still follow it. Card 8 then heads
// the remaining part and so cannot cut it again; card 18 can.
TEST_F(PileTurning, ThreePilesIgnoreCutsThatWouldLeaveAPileEmpty) {
    start("21");
    EXPECT_EQ(table.operationReadout, "３分割してパイルの天地を選択");
    click(1);
    click(25);
    EXPECT_FALSE(table.piles[0].shown) << "neither the first nor the last card cuts first";
    click(8);
    EXPECT_EQ(table.piles[0].range, "1 ～ 7");
    EXPECT_EQ(table.selectionReadout, "カット位置選択") << "asked again for the second cut";
    click(8);
    EXPECT_FALSE(table.piles[2].shown) << "the first card of the middle pile does not cut";
    click(18);
    EXPECT_EQ(table.piles[1].range, "8 ～ 17");
    EXPECT_EQ(table.piles[1].place, QRect(364, 220, 71, 41));
    EXPECT_EQ(table.piles[2].range, "18 ～ 25");
    drop(1, 0);
    next();
    EXPECT_EQ(deck(), stacked({run(8, 17), run(1, 7), run(18, 25)}));
}

// With operation 21 a single cut is not enough: next leaves the deck as it was.
TEST_F(PileTurning, NextBeforeTheCutsEndsWithTheDeckUnchanged) {
    start("20");
    next();
    EXPECT_EQ(deck(), run(1, 25));
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.selectionReadout, "");

    start("21");
    click(8);
    next();
    EXPECT_EQ(deck(), run(1, 25));
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_FALSE(table.piles[0].endMarksShown) << "no marks left to click";
}

// Operation 19 lays the whole deck as one pile in the middle slot, and it cannot be dragged. Three
// clicks leave it turned, and next keeps that.
TEST_F(PileTurning, TheWholeDeckTurnsAtEachClickOnItsMarks) {
    start("19");
    EXPECT_EQ(table.operationReadout, "カードの天地を選択");
    EXPECT_EQ(table.piles[1].range, "1 ～ 25");
    EXPECT_FALSE(table.pilesDraggable);
    clickMarks(1);
    EXPECT_EQ(deck(), run(1, 25, true)) << "turned at once";
    EXPECT_EQ(table.piles[1].endMarks, turned);
    clickMarks(1);
    EXPECT_EQ(deck(), run(1, 25));
    clickMarks(1);
    next();
    EXPECT_EQ(deck(), run(1, 25, true));
    EXPECT_FALSE(table.piles[1].shown) << "the table is cleared";
}

// With the common meaning, the end marks stay hidden and a click on them changes nothing, but a
// drop still swaps the piles.
TEST_F(PileTurning, WithTheCommonMeaningThereAreNoMarksButPilesStillSwap) {
    start("20", true);
    click(11);
    EXPECT_FALSE(table.piles[0].endMarksShown);
    EXPECT_FALSE(table.piles[2].endMarksShown);
    clickMarks(2);
    EXPECT_EQ(table.piles[2].endMarks, upright);
    drop(2, 0);
    next();
    EXPECT_EQ(deck(), stacked({run(11, 25), run(1, 10)}));
}

// `moves` records each card's target point, cleared first so only the moves of the cut are
// searched.
TEST_F(PileTurning, WithMovementTheCardsGlideToThePilesAndThePilesToTheMiddle) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 2;
    start("20");
    table.moves.clear();
    click(11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return table.piles[2].shown; }, 5000));
    // A card's back (41 x 71) gathers where the upper pile lies, centred on the same point.
    EXPECT_NE(
        std::find(table.moves.begin(), table.moves.end(), std::make_pair(10, QPoint(380, 84))),
        table.moves.end());
    EXPECT_FALSE(engine.cardsMoving());
    engine.next();
    // The lower pile goes first, then the upper one.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return table.piles[0].place.topLeft() == QPoint(364, 220); }, 5000));
    // Both piles end in the middle slot, stacked at the same place.
    EXPECT_EQ(table.piles[2].place.topLeft(), QPoint(364, 220));
    EXPECT_FALSE(engine.cardsMoving());
}

} // namespace
} // namespace vellorin
