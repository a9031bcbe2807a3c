/*
 * Tests the engine's cutting and reversing operations on a 25-card rune deck laid out on the fake
 * table. Each test starts a sequence of one operation code followed by "37", then clicks a place,
 * presses reverse or calls next. It reads the resulting order back as text built by deckText and
 * numbers. The tests show that each round works on the order the last round left, and that the row
 * stays laid out until next. With movement turned on, they check that the cards land in the upper
 * row, that a next given mid-move still finishes the round, and that closing mid-round keeps the
 * last complete round's deck.
 */
#include "EngineTable.h"
#include "engine/DeckArithmetic.h"
#include "support/QtPrinters.h"

#include <QTest>

namespace vellorin {
namespace {

using testing::EngineTable;

// The deck's cards as "1..25"-like text, a card reversed marked with an 'r'.
std::string deckText(const DeckCards& deck) {
    std::string text;
    for (const DeckCard& card : deck)
        text += (text.empty() ? "" : " ") + std::to_string(card.card) + (card.reversed ? "r" : "");
    return text;
}

// Builds the expected text from inclusive runs. For example, {{11, 25}, {1, 10}} gives "11 12 … 25
// 1 … 10", and {{25, 11}} counts down from 25 to 11.
std::string numbers(std::initializer_list<std::pair<int, int>> runs) {
    std::string text;
    for (auto [from, to] : runs)
        for (int card = from; from <= to ? card <= to : card >= to; from <= to ? ++card : --card)
            text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
}

// A rune casting of 25 cards in place order whose sequence cuts or reverses and then
// pauses; the row's top is 240 - 36 on the 800 x 480 fake table.
class Cutting : public EngineTable {
protected:
    static constexpr int rowTop = 204;

    // Turns the operation readouts on before the casting starts, so that the readout fields can be
    // checked. It then runs until the row waits for its first input.
    void start(const QString& operation) {
        program.settings.showCardOperations = 1;
        keepCasting(1, operation + "37");
        choose(1);
        engine.startOrAdvance();
        settle();
    }
    // Reads the deck of the test's own run when one was made, and otherwise the engine's reading.
    std::string deck() { return deckText(ownRun ? ownRun->deck() : reading().deck); }
};

TEST_F(Cutting, EachRoundCutsTheOrderTheLastRoundLeftUntilNext) {
    start("14");
    EXPECT_EQ(table.operationReadout, "カット位置の前後を交換");
    EXPECT_EQ(table.selectionReadout, "カット位置選択");
    EXPECT_EQ(table.selectionReadoutTop, rowTop - 20);

    click(1);
    EXPECT_EQ(deck(), numbers({{1, 25}})) << "a cut above the first card is no cut";
    EXPECT_EQ(table.selectionReadout, "カット位置選択");

    // Place 11 begins the lower part, and the lower part is swapped to the front.
    click(11);
    EXPECT_EQ(deck(), numbers({{11, 25}, {1, 10}}));
    EXPECT_EQ(table.shownCards(), 25) << "the new order is laid out for another round";
    EXPECT_EQ(table.selectionReadout, "カット位置選択");

    // Clicks refer to places in the current order, and place 25 now holds card 10. A click on card
    // 25 instead would have given "25 1..10 11..24".
    click(25);
    EXPECT_EQ(deck(), numbers({{10, 10}, {11, 25}, {1, 9}}))
        << "a cut on the last card brings only that card to the front";

    next();
    EXPECT_EQ(deck(), numbers({{10, 10}, {11, 25}, {1, 9}}));
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.operationReadout, "");
    EXPECT_EQ(table.startCaption, "次へ") << "the pause after it waits";
}

TEST_F(Cutting, ACutWithBothPartsReversedCarriesTheOrientations) {
    program.settings.showCardOperations = 1;
    // Operation 15 cuts and reverses each part. Card 3 is turned to check that its orientation
    // follows it.
    const std::shared_ptr<CastingRun> run = ownRunOn(castingWith("1537"));
    run->deck()[2].reversed = true;
    startSequence(run);
    EXPECT_EQ(table.operationReadout, "カット位置の前後の順番を反転");
    click(11);
    // At place 11, part 1..10 becomes 10..1 and part 11..25 becomes 25..11, and card 3 keeps its
    // reversal.
    EXPECT_EQ(deck(), "10 9 8 7 6 5 4 3r 2 1 " + numbers({{25, 11}}));
}

TEST_F(Cutting, NextBeforeAnyCutLeavesTheDeckAndTakesTheRowAway) {
    start("15");
    next();
    EXPECT_EQ(deck(), numbers({{1, 25}}));
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.selectionReadout, "");
}

TEST_F(Cutting, TheReverseButtonAlternatesItsCaptionAndTwoPressesRestoreTheOrder) {
    start("13");
    EXPECT_EQ(table.operationReadout, "カードの順番を反転する");
    EXPECT_EQ(table.reverseButton, "　反転 1 ～ 25　");
    // 71 is a card's height, so the button sits at 204 + 71 + 20 = 295.
    EXPECT_EQ(table.reverseButtonTop, rowTop + 71 + 20) << "20 pixels below the row";

    deliver({InputKind::ReversePressed});
    EXPECT_EQ(deck(), numbers({{25, 1}}));
    EXPECT_EQ(table.reverseButton, "　反転 25 ～ 1　");

    deliver({InputKind::ReversePressed});
    EXPECT_EQ(deck(), numbers({{1, 25}}));
    EXPECT_EQ(table.reverseButton, "　反転 1 ～ 25　");

    next();
    EXPECT_EQ(table.reverseButton, "") << "hidden";
    EXPECT_EQ(table.shownCards(), 0);
}

TEST_F(Cutting, WithMovementTheCardsGlideIntoTheUpperRowInTheirNewOrder) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 2;
    start("14");
    const int rowLeft = table.cards[1].place.left();
    // Drops the moves recorded while the row was laid out, so only the cut's glide is examined.
    table.moves.clear();
    click(11);
    // The readout is empty while the cards move and comes back when the next round waits.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !table.selectionReadout.isEmpty(); }, 5000))
        << "the round is over and the next one waits";
    // The upper row lies a card's height and 50 pixels above the row.
    const QPoint upperRow(rowLeft, rowTop - 71 - 50);
    // Keeps the moves that end on the upper row on the 9-pixel grid. Consecutive moves of the same
    // card are counted once, since a glide records several steps.
    std::vector<std::pair<int, QPoint>> landed;
    for (const auto& [card, place] : table.moves)
        if (place.y() == upperRow.y() && (place.x() - rowLeft) % 9 == 0 &&
            (landed.empty() || landed.back().first != card))
            landed.push_back({card, place});
    ASSERT_GE(landed.size(), 25u);
    EXPECT_EQ(landed[0], std::make_pair(11, upperRow));
    EXPECT_EQ(landed[1], std::make_pair(12, upperRow + QPoint(9, 0)));
    // Cards 11..25 fill the first 15 slots, so card 1 lands at slot 15, 135 pixels right of
    // rowLeft.
    EXPECT_EQ(landed[15], std::make_pair(1, upperRow + QPoint(15 * 9, 0)));
    EXPECT_FALSE(engine.cardsMoving());
}

// Next while the cards of a round move is not lost: the round is finished, then the rounds
// end as next would end them.
TEST_F(Cutting, NextWhileARoundMovesEndsTheRoundsOnceItIsDone) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 2;
    for (const QString operation : {"14", "13"}) {
        SCOPED_TRACE(operation.toStdString());
        start(operation);
        if (operation == "14")
            engine.deliver({InputKind::CardClick, 11});
        else
            engine.deliver({InputKind::ReversePressed});
        // Gives the glide time to begin, so that next arrives while the cards are still moving.
        QTest::qWait(20);
        ASSERT_TRUE(engine.cardsMoving());
        engine.next();
        EXPECT_TRUE(QTest::qWaitFor([this] { return table.shownCards() == 0; }, 5000))
            << "the row was taken away without another next";
        EXPECT_EQ(deck(), operation == "14" ? numbers({{11, 25}, {1, 10}}) : numbers({{25, 1}}))
            << "the round was done";
        EXPECT_TRUE(table.reverseButton.isEmpty());
        EXPECT_TRUE(table.selectionReadout.isEmpty());
    }
}

// The first cut runs without movement. The second runs with 100 frames, so it is still under way
// when the engine closes.
TEST_F(Cutting, ARoundCutShortLeavesTheDeckAsTheLastCompleteRoundLeftIt) {
    start("14");
    click(11);
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 100;
    engine.deliver({InputKind::CardClick, 5});
    QTest::qWait(60);
    ASSERT_TRUE(engine.cardsMoving()) << "the second round is under way";
    engine.close();
    settle();
    // The second cut at place 5 is dropped, and the deck keeps the order from the cut at 11.
    EXPECT_EQ(deck(), numbers({{11, 25}, {1, 10}}));
    EXPECT_FALSE(engine.cardsMoving());
}

} // namespace
} // namespace vellorin
