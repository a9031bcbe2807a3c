// Which cards each kind of step offers the user to click or read, which the keyboard walks,
// and that they are withdrawn when the step goes on.
#include "EngineTable.h"

namespace vellorin {
namespace {

using testing::EngineTable;

std::vector<int> cardsFromTo(int first, int last) {
    std::vector<int> cards;
    for (int card = first; card <= last; ++card)
        cards.push_back(card);
    return cards;
}

// A rune casting of three positions over 25 runes in place order, the step in question
// followed by a pause.
class OfferedCards : public EngineTable {
protected:
    template <class Change> void start(const QString& operations, Change change) {
        keepCasting(1, operations + "37", change);
        choose(1);
        engine.startOrAdvance();
        settle();
    }
    void start(const QString& operations) {
        start(operations, [](Casting&) {});
    }
};

struct RowStep {
    const char* operation;
    std::vector<int> offered;
};

// Every card the row lays out, but the first where a cut above it would leave one part
// empty, and the last too where a second cut must still come after it.
TEST_F(OfferedCards, ARowOffersItsCardsThatAClickMayChooseUntilTheChoiceIsMade) {
    const RowStep steps[] = {
        {"14", cardsFromTo(2, 25)}, {"15", cardsFromTo(2, 25)}, {"20", cardsFromTo(2, 25)},
        {"21", cardsFromTo(2, 24)}, {"23", cardsFromTo(1, 25)}, {"24", cardsFromTo(1, 25)},
    };
    for (const RowStep& step : steps) {
        start(step.operation);
        EXPECT_EQ(table.offeredCards, step.offered) << step.operation;
        next();
        EXPECT_TRUE(table.offeredCards.empty()) << step.operation << ": withdrawn at next";
    }
}

TEST_F(OfferedCards, TheSecondCutIntoThreePilesOffersOnlyTheCardsAfterTheFirst) {
    start("21");
    click(9);
    EXPECT_EQ(table.offeredCards, cardsFromTo(10, 25));
    click(17);
    EXPECT_TRUE(table.offeredCards.empty()) << "the piles lie ready: none is offered";
}

TEST_F(OfferedCards, ACutOffersTheRowAgainForItsNextRound) {
    start("14");
    click(13);
    EXPECT_EQ(table.offeredCards, cardsFromTo(2, 25)) << "the next round's row";
}

// Once every position has its card, only the picked cards may still be clicked, to put
// them back.
TEST_F(OfferedCards, AFreeDrawOffersThePickedCardsAloneOnceThePositionsAreFull) {
    start("24");
    for (int card : {20, 5, 12})
        click(card);
    EXPECT_EQ(table.offeredCards, (std::vector<int>{5, 12, 20}));
    click(12);
    EXPECT_EQ(table.offeredCards, cardsFromTo(1, 25));
}

TEST_F(OfferedCards, TheSignificatorsChoiceOffersTheCardSetButTheArmedMeaningCard) {
    const std::shared_ptr<CastingRun> run = ownRunOn(castingWith("1837"));
    run->reading().meaningCardArmed = true;
    run->reading().meaningCard = SpecialCardReading{{7, false}};
    startSequence(run);
    std::vector<int> offered = cardsFromTo(1, 25);
    std::erase(offered, 7);
    EXPECT_EQ(table.offeredCards, offered);
    click(4);
    EXPECT_TRUE(table.offeredCards.empty());
}

// The positions that count, closed or open, and the special cards on the table; afterwards
// the same, open, while the pause holds them on the table; none once the table is cleared.
TEST_F(OfferedCards, AnOpeningOffersThePositionsThatCountAndTheSpecialCardsShown) {
    start("18 82837", [](Casting& casting) {
        casting.positionCount = 4;
        casting.position(3).disabled = true;
    });
    click(25); // the significator; the cards are laid out and opened by hand
    const std::vector<int> readable{1, 2, 4, significatorSlot};
    EXPECT_EQ(table.offeredCards, readable);
    click(1);
    EXPECT_EQ(table.offeredCards, readable) << "an open card is still read";
    next(); // the rest open
    EXPECT_EQ(table.offeredCards, readable);
    next(); // the opening's end: the pauses hold the cards on the table
    EXPECT_EQ(table.offeredCards, readable);
    next();
    EXPECT_EQ(table.offeredCards, readable);
    next(); // the reading's end
    EXPECT_TRUE(table.offeredCards.empty());
}

TEST_F(OfferedCards, AWhirlOrAPauseOverClosedCardsOffersNone) {
    start("10 8");
    EXPECT_TRUE(table.offeredCards.empty()) << "the deck waits for the start";
    next();
    EXPECT_TRUE(table.offeredCards.empty()) << "the deck whirls";
    next();
    EXPECT_TRUE(table.offeredCards.empty()) << "the cards lie closed in the pause";
}

} // namespace
} // namespace vellorin
