#include "EngineTable.h"
#include "engine/CardGroups.h"
#include "support/QtPrinters.h"

#include <QTest>

#include <deque>

namespace vellorin {
namespace {

using testing::EngineTable;

// Gives the values it was told, then the last one again and again; a clock seed changes
// nothing.
class ScriptedRandom final : public RandomSource {
public:
    double draw() override {
        if (values.size() > 1) {
            const double value = values.front();
            values.pop_front();
            return value;
        }
        return values.empty() ? 0.0 : values.front();
    }
    void seed(double) override {}
    void seedFromClock() override {}

    std::deque<double> values;
};

// Draws from a deck whose card at place p is card 100 - p, so that positions show where
// their cards came from; the deck row's top is 240 - 36 on the 800 x 480 fake table.
class Drawing : public EngineTable {
protected:
    static constexpr int rowTop = 204;

    void startDraw(const QString& draw, int positions, int deckCount = 78) {
        saveCasting(1, draw + "37", [&](CastingDefinition& casting) {
            casting.castingCardCount = static_cast<std::int16_t>(positions);
            casting.deckCount = static_cast<std::int16_t>(deckCount);
            casting.deckString.clear();
            for (int card = 1; card <= deckCount; ++card)
                casting.deckString += twoDigits(card);
        });
        choose(1);
        for (int place = 1; place <= deckCount; ++place) {
            state().deck.deckOrder[place] = static_cast<std::int16_t>(100 - place);
            state().deck.deckReversed[place] = place % 2 == 0;
        }
        engine.startOrAdvance();
        settle();
    }

    // The deck places the positions' cards came from.
    std::vector<int> drawnPlaces(int positions) const {
        std::vector<int> places;
        for (int i = 1; i <= positions; ++i)
            places.push_back(100 - engine.state().positions.positionCard[i]);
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
    EXPECT_TRUE(state().positions.positionReversed[2]) << "place 14 was reversed";
    EXPECT_EQ(state().deck.deckOrder[11], 100 - 77) << "the deck is the whole walk";
    EXPECT_EQ(state().deck.deckOrder[12], 100 - 6);
    EXPECT_EQ(table.startCaption, "次へ");
    EXPECT_TRUE(table.selectionReadout.isEmpty());
    ASSERT_EQ(table.recordedDraws.size(), 1u) << "the draw is the newest result";
    EXPECT_EQ(table.recordedDraws[0][0], 100 - 7);
}

TEST_F(Drawing, NextWithoutAClickDrawsFromPlaceSevenAndLeavesTheDeck) {
    startDraw("23", 10);
    next();
    EXPECT_EQ(drawnPlaces(10), (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70}));
    EXPECT_EQ(state().deck.deckOrder[2], 100 - 2) << "the deck order is not changed";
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
    EXPECT_EQ(state().deck.deckOrder[1], 100 - 1) << "the deck order is not changed";
}

TEST_F(Drawing, TooFewPickedCardsFallBackOnTheIntervalFromSeven) {
    startDraw("24", 3);
    click(30);
    next();
    EXPECT_EQ(drawnPlaces(3), (std::vector<int>{7, 14, 21}));
}

TEST_F(Drawing, RandomPicksFillThePositionsInDeckOrder) {
    ScriptedRandom scripted;
    // Ten equal candidates per pick, then the choice among them: places 60, 3 and 41.
    for (int place : {60, 3, 41}) {
        for (int candidate = 0; candidate < 10; ++candidate)
            scripted.values.push_back((place - 0.5) / 78);
        scripted.values.push_back(0.0);
    }
    CastingEngine scriptedEngine(program, table, table, table, scripted);
    saveCasting(1, "2537", [](CastingDefinition& casting) {
        casting.deckCount = 78;
        casting.deckString.clear();
        for (int card = 1; card <= 78; ++card)
            casting.deckString += twoDigits(card);
    });
    QCoro::waitFor(scriptedEngine.chooseCasting(1));
    for (int place = 1; place <= 78; ++place)
        scriptedEngine.state().deck.deckOrder[place] = static_cast<std::int16_t>(100 - place);
    scriptedEngine.startOrAdvance();
    settle();
    EXPECT_TRUE(table.selectButtonShown);
    EXPECT_EQ(table.selectButtonTop, rowTop + 71 + 20);
    scriptedEngine.selectPressed();
    settle();
    EXPECT_TRUE(raised(60));
    EXPECT_TRUE(raised(3));
    EXPECT_TRUE(raised(41));
    scriptedEngine.next();
    settle();
    EXPECT_FALSE(table.selectButtonShown);
    std::vector<int> places;
    for (int i = 1; i <= 3; ++i)
        places.push_back(100 - scriptedEngine.state().positions.positionCard[i]);
    EXPECT_EQ(places, (std::vector<int>{3, 41, 60}));
    scriptedEngine.close();
    settle();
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
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return engine.state().positions.positionCard[keyCardSlot] != 0; }, 5000));
    for (int place : {4, 8, 12})
        EXPECT_EQ(table.cards[place].place.topLeft(), QPoint(380, 204)) << place;
    EXPECT_FALSE(table.cards[1].shown) << "the cards not drawn are put away";
    EXPECT_FALSE(engine.cardsMoving());
    // The deck is the walk from 4; the key card is the last card left once the drawn ones
    // are taken out: place 25 of the walk.
    EXPECT_EQ(state().positions.positionCard[keyCardSlot], state().deck.deckOrder[25]);
}

TEST_F(Drawing, TheSignificatorIsChosenFromTheWholeCardSetWithoutTheArmedMeaningCard) {
    saveCasting(1, "1837");
    choose(1);
    state().specials.meaningCardShown = true;
    state().positions.positionCard[meaningCardSlot] = 5;
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.shownCards(), 24) << "card 5 is armed as the meaning card";
    EXPECT_FALSE(table.cards[5].shown);
    EXPECT_EQ(table.cards[1].place.x(), 400 + (9 * 25 - 41) / 2 - 9 * 25);
    click(9);
    EXPECT_TRUE(state().specials.significatorShown);
    EXPECT_EQ(state().positions.positionCard[significatorSlot], 9);
    EXPECT_EQ(state().casting.deckCount, 24);
    EXPECT_FALSE(state().casting.deckString.contains("09"));
}

TEST_F(Drawing, NextChoosesNoSignificatorAndTheNextRoundAsksAgain) {
    saveCasting(1, "183734");
    choose(1);
    engine.startOrAdvance();
    settle();
    next();
    EXPECT_FALSE(state().specials.significatorShown);
    next(); // the pause, then back to the start
    EXPECT_EQ(table.shownCards(), 25) << "the choice is offered again";
    click(3);
    next();
    table.raised.clear();
    next(); // back to the start: the choice is not offered again
    EXPECT_EQ(table.shownCards(), 0);
}

TEST_F(Drawing, ANewCastingTakesTheTableOverFromADraw) {
    saveCasting(2, " 1");
    startDraw("24", 3);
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
