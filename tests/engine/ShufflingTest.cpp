#include "EngineTable.h"
#include "platform/Clock.h"
#include "support/QtPrinters.h"

#include <QTest>

#include <algorithm>

namespace vellorin {
namespace {

using namespace std::chrono_literals;
using testing::EngineTable;

// Noon, whenever the test runs.
class FixedClock final : public Clock {
public:
    FixedClock() { Clock::install(this); }
    ~FixedClock() override { Clock::install(nullptr); }
    QDateTime now() override { return QDateTime(QDate(2026, 12, 13), QTime(12, 0)); }
};

class Shuffling : public EngineTable {
protected:
    // A casting that shuffles and then waits, chosen and started.
    void startShuffle(const QString& shuffle) {
        keepCasting(1, shuffle + "37");
        choose(1);
        engine.startOrAdvance();
        settle();
    }

    std::vector<int> deckCards() const {
        std::vector<int> cards;
        for (const DeckCard& card : reading().deck)
            cards.push_back(card.card);
        return cards;
    }
    std::vector<int> sortedCards() const {
        std::vector<int> cards = deckCards();
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    // The cards a step of the whirl moved, in order: each step sends its card to the back.
    std::vector<int> steppedCards() const { return table.lowered; }
};

TEST_F(Shuffling, TheDeckWaitsAtTheCentreThenWhirlsUntilNext) {
    startShuffle("10");
    EXPECT_EQ(table.startCaption, "シャッフルスタート");
    EXPECT_EQ(table.shownCards(), 1);
    EXPECT_EQ(table.cards[1].place.topLeft(), QPoint(400 - 20, 240 - 36))
        << "the back centred with its halves rounded to even";

    // The bars and the instruction line leave this much of the table open.
    table.openArea_ = QRect(0, 27, 800, 400);
    engine.next();
    QTest::qWait(50);
    EXPECT_EQ(table.startCaption, "シャッフルストップ");
    EXPECT_EQ(table.shownCards(), 25);
    for (int card = 1; card <= 25; ++card)
        EXPECT_TRUE(table.openArea_.contains(table.cards[card].place))
            << "card " << card << " whirls within the open table";
    EXPECT_GT(steppedCards().size(), 25u) << "card steps, card after card, pass after pass";
    EXPECT_EQ(steppedCards()[0], 1);
    EXPECT_EQ(steppedCards()[24], 25);

    engine.next();
    settle();
    EXPECT_EQ(table.startCaption, "次へ") << "the shuffle is over and the pause waits";
    EXPECT_EQ(steppedCards().size() % 25, 0u) << "the pass in progress was finished";
    EXPECT_EQ(table.shownCards(), 0) << "without movement the cards vanish one by one";
    EXPECT_EQ(sortedCards(), castings[1].cardSet);
    EXPECT_NE(deckCards(), castings[1].cardSet);
}

// The deck whirls by itself until the user stops it with a click on a card or on the
// table, or its time is up; meanwhile the casting bar waits.
TEST_F(Shuffling, AClickOnACardOrOnTheTableEndsTheWhirlAndSoDoesItsTimeLimit) {
    program.settings.shuffleTimeLimit = 0;
    for (const Input& click : {Input{InputKind::CardClick, 5},
                               Input{.kind = InputKind::TableClick, .point = {10, 10}}}) {
        startShuffle("10");
        engine.next();
        QTest::qWait(30);
        EXPECT_TRUE(engine.automaticWhirlRunning()) << "the casting bar waits";
        deliver(click);
        EXPECT_EQ(table.startCaption, "次へ") << "the click stops the show as next does";
        EXPECT_FALSE(engine.automaticWhirlRunning());
    }

    program.settings.shuffleTimeLimit = 5; // a twentieth of a second
    startShuffle("10");
    engine.next();
    QTest::qWait(10);
    EXPECT_TRUE(engine.automaticWhirlRunning());
    EXPECT_TRUE(QTest::qWaitFor([this] { return table.startCaption == "次へ"; }, 5000))
        << "the time limit ends the show";
    EXPECT_FALSE(engine.automaticWhirlRunning());
}

TEST_F(Shuffling, WithMovementTheCardsGatherOnTheDeck) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 3;
    startShuffle("10");
    engine.next();
    QTest::qWait(30);
    engine.next();
    EXPECT_TRUE(QTest::qWaitFor([this] { return table.startCaption == "次へ"; }, 5000));
    for (int card = 1; card <= 25; ++card)
        EXPECT_EQ(table.cards[card].place.topLeft(), QPoint(380, 204)) << card;
    EXPECT_EQ(table.shownCards(), 25);
    EXPECT_FALSE(engine.cardsMoving());
}

TEST_F(Shuffling, EachMovementOfTheMouseMovesExactlyOneCard) {
    keepCasting(1, "1137", [](Casting& casting) { casting.cardSet = {1, 2, 3}; });
    choose(1);
    engine.startOrAdvance();
    settle();
    engine.next();
    settle();
    for (int move = 0; move < 7; ++move)
        deliver({.kind = InputKind::PointerMove, .point = {move, move}});
    EXPECT_EQ(steppedCards(), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    deliver({.kind = InputKind::TableClick, .point = {10, 10}});
    EXPECT_EQ(table.startCaption, "次へ") << "a click on the table ends the mouse shuffle";
    EXPECT_EQ(sortedCards(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Shuffling, TheInternalShuffleShowsNothing) {
    startShuffle("12");
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.startCaption, "次へ");
    EXPECT_EQ(sortedCards(), castings[1].cardSet);
}

// One value is thrown away for every millisecond the user waits before the start: with the
// clock standing still, only the waiting tells the two shuffles apart.
TEST_F(Shuffling, WaitingLongerBeforeTheStartChangesTheDeck) {
    FixedClock noon;
    std::vector<std::vector<int>> decks;
    for (int waited : {20, 120}) {
        startShuffle("10");
        QTest::qWait(waited);
        engine.next();
        QTest::qWait(20);
        engine.next();
        settle();
        decks.push_back(deckCards());
    }
    EXPECT_NE(decks[0], decks[1]);
}

TEST_F(Shuffling, ANewCastingTakesTheTableOverFromTheWhirl) {
    keepCasting(2, " 1");
    startShuffle("10");
    engine.next();
    QTest::qWait(30);
    choose(2);
    engine.startOrAdvance();
    settle();
    EXPECT_TRUE(table.castingMessageShown);
    const std::size_t steps = steppedCards().size();
    QTest::qWait(30);
    EXPECT_EQ(steppedCards().size(), steps) << "the old whirl is over";
}

} // namespace
} // namespace vellorin
