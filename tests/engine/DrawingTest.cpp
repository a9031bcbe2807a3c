#include "EngineTable.h"
#include "support/QtPrinters.h"

#include <QTest>

#include <deque>

namespace vellorin {
namespace {

using testing::EngineTable;

// Draws from a deck whose card at place p is card 100 - p, so that positions show where
// their cards came from; the deck row's top is 240 - 36 on the 800 x 480 fake table.
class Drawing : public EngineTable {
protected:
    static constexpr int rowTop = 204;

    // Starts the draw on a run of the test's own whose deck holds card 100 - p at place p,
    // every second card reversed.
    void startDraw(const QString& draw, int positions, int deckCount = 78) {
        const std::shared_ptr<CastingRun> run =
            ownRunOn(castingWith(draw + "37", [&](Casting& casting) {
                casting.positionCount = positions;
                casting.cardSet.clear();
                for (int card = 1; card <= deckCount; ++card)
                    casting.cardSet.push_back(card);
            }));
        run->deck().clear();
        for (int place = 1; place <= deckCount; ++place)
            run->deck().push_back({100 - place, place % 2 == 0});
        startSequence(run);
    }

    const Reading& drawn() const { return ownRun->reading(); }

    // The deck places the positions' cards came from.
    std::vector<int> drawnPlaces(int positions) const {
        std::vector<int> places;
        for (int i = 1; i <= positions; ++i)
            places.push_back(100 - drawn().position(i).card.card);
        return places;
    }

    bool raised(int card) const { return table.cards[card].place.top() == rowTop - 10; }
};

TEST_F(Drawing, AClickedStartDrawsAtItsIntervalAndTheDeckTakesTheWalk) {
    startDraw("23", 10);
    EXPECT_EQ(table.selectionReadout, "カード選択");
    EXPECT_EQ(table.selectionReadoutTop, rowTop - 20);
    EXPECT_EQ(table.shownCards(), 78);
    click(7);
    EXPECT_EQ(drawnPlaces(10), (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70}));
    EXPECT_TRUE(drawn().position(2).card.reversed) << "place 14 was reversed";
    EXPECT_EQ(drawn().deck[10].card, 100 - 77) << "the deck is the whole walk";
    EXPECT_EQ(drawn().deck[11].card, 100 - 6);
    EXPECT_EQ(table.startCaption, "次へ");
    EXPECT_TRUE(table.selectionReadout.isEmpty());
    ASSERT_EQ(table.recordedDraws.size(), 1u) << "the draw is the newest result";
    EXPECT_EQ(table.recordedDraws[0][0], 100 - 7);
}

TEST_F(Drawing, NextWithoutAClickDrawsFromPlaceSevenAndLeavesTheDeck) {
    startDraw("23", 10);
    next();
    EXPECT_EQ(drawnPlaces(10), (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70}));
    EXPECT_EQ(drawn().deck[1].card, 100 - 2) << "the deck order is not changed";
}

TEST_F(Drawing, FreelyPickedCardsFillThePositionsInTheOrderPicked) {
    startDraw("24", 3);
    EXPECT_EQ(table.selectionReadoutTop, rowTop - 50);
    for (int card : {30, 5, 12})
        click(card);
    EXPECT_TRUE(raised(5));
    click(5); // picked again: put back
    EXPECT_FALSE(raised(5));
    click(40);
    click(41); // all positions are picked: no effect
    EXPECT_FALSE(raised(41));
    next();
    EXPECT_EQ(drawnPlaces(3), (std::vector<int>{30, 12, 40}));
    EXPECT_EQ(drawn().deck[0].card, 100 - 1) << "the deck order is not changed";
}

TEST_F(Drawing, TooFewPickedCardsFallBackOnTheIntervalFromSeven) {
    startDraw("24", 3);
    click(30);
    next();
    EXPECT_EQ(drawnPlaces(3), (std::vector<int>{7, 14, 21}));
}

TEST_F(Drawing, RandomPicksFillThePositionsInDeckOrder) {
    // Ten equal candidates per pick, then the choice among them: places 60, 3 and 41.
    for (int place : {60, 3, 41}) {
        for (int candidate = 0; candidate < 10; ++candidate)
            scriptedDraws.push_back((place - 0.5) / 78);
        scriptedDraws.push_back(0.0);
    }
    startDraw("25", 3);
    EXPECT_TRUE(table.selectButtonShown);
    EXPECT_EQ(table.selectButtonTop, rowTop + 71 + 20);
    deliver({InputKind::SelectPressed});
    EXPECT_TRUE(raised(60));
    EXPECT_TRUE(raised(3));
    EXPECT_TRUE(raised(41));
    next();
    EXPECT_FALSE(table.selectButtonShown);
    EXPECT_EQ(drawnPlaces(3), (std::vector<int>{3, 41, 60}));
}

TEST_F(Drawing, NoRandomPickFallsBackOnTheIntervalFromSeven) {
    startDraw("25", 3);
    next();
    EXPECT_EQ(drawnPlaces(3), (std::vector<int>{7, 14, 21}));
}

TEST_F(Drawing, ADeckOfOneCardGivesItsCard) {
    startDraw("23", 1, 1);
    next();
    EXPECT_EQ(drawnPlaces(1), std::vector<int>{1});
}

TEST_F(Drawing, WithMovementTheDrawnCardsGatherAtTheCentreAndTheKeyCardIsChosen) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 2;
    startDraw("23", 3, 25);
    click(4);
    EXPECT_TRUE(QTest::qWaitFor([this] { return drawn().keyCard.has_value(); }, 5000));
    for (int place : {4, 8, 12})
        EXPECT_EQ(table.cards[place].place.topLeft(), QPoint(380, 204)) << place;
    EXPECT_FALSE(table.cards[1].shown) << "the cards not drawn are put away";
    EXPECT_FALSE(ownRun->cardsMoving());
    // The deck is the walk from 4; the key card is the last card left once the drawn ones
    // are taken out: place 25 of the walk.
    EXPECT_EQ(drawn().keyCard->card, drawn().deck[24]);
}

TEST_F(Drawing, TheSignificatorIsChosenFromTheWholeCardSetWithoutTheArmedMeaningCard) {
    const std::shared_ptr<CastingRun> run = ownRunOn(castingWith("1837"));
    run->reading().meaningCardArmed = true;
    run->reading().meaningCard = SpecialCardReading{{5, false}};
    startSequence(run);
    EXPECT_EQ(table.shownCards(), 24) << "card 5 is armed as the meaning card";
    EXPECT_FALSE(table.cards[5].shown);
    EXPECT_EQ(table.cards[1].place.x(), 400 + (9 * 25 - 41) / 2 - 9 * 25);
    program.meanings.runeNames[11] = QStringLiteral("フェフ");
    deliver({InputKind::CardPointed, 11});
    EXPECT_EQ(table.names[11].text, "フェフ") << "the face-down rune pointed at is named";
    EXPECT_TRUE(table.names[11].shown);
    EXPECT_FALSE(table.cards[11].picture.startsWith("face"));
    click(9);
    EXPECT_FALSE(table.names[11].shown);
    EXPECT_TRUE(run->reading().significatorChosen);
    EXPECT_EQ(run->reading().significator->card.card, 9);
    EXPECT_EQ(run->deck().size(), 24u);
    EXPECT_TRUE(std::none_of(run->deck().begin(), run->deck().end(),
                             [](DeckCard c) { return c.card == 9; }));
}

// Setting the deck back in order keeps the significator out of it, and every other card in.
TEST_F(Drawing, TheSignificatorStaysOutOfTheDeckWhenTheDeckIsSetBackInOrder) {
    keepCasting(1, "18221237");
    choose(1);
    engine.startOrAdvance();
    settle();
    click(9); // then 22 and 12 run, and the pause waits
    ASSERT_EQ(table.startCaption, "次へ");
    std::vector<int> cards;
    for (const DeckCard& card : reading().deck)
        cards.push_back(card.card);
    std::sort(cards.begin(), cards.end());
    std::vector<int> allButNine;
    for (int card = 1; card <= 25; ++card)
        if (card != 9)
            allButNine.push_back(card);
    EXPECT_EQ(cards, allButNine);
}

TEST_F(Drawing, NextChoosesNoSignificatorAndTheNextRoundAsksAgain) {
    keepCasting(1, "183734");
    choose(1);
    engine.startOrAdvance();
    settle();
    next();
    EXPECT_FALSE(reading().significatorChosen);
    next(); // the pause, then back to the start
    EXPECT_EQ(table.shownCards(), 25) << "the choice is offered again";
    click(3);
    next();
    table.raised.clear();
    next(); // back to the start: the choice is not offered again
    EXPECT_EQ(table.shownCards(), 0);
}

TEST_F(Drawing, ANewCastingTakesTheTableOverFromADraw) {
    keepCasting(1, "2437");
    keepCasting(2, " 1");
    choose(1);
    engine.startOrAdvance();
    settle();
    click(10);
    choose(2);
    engine.startOrAdvance();
    settle();
    EXPECT_TRUE(table.castingMessageShown);
    click(11);
    EXPECT_FALSE(raised(11)) << "the old draw no longer listens";
}

} // namespace
} // namespace vellorin
