#include "EngineTable.h"
#include "engine/CardGroups.h"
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
        saveCasting(1, shuffle + "37");
        choose(1);
        engine.startOrAdvance();
        settle();
    }

    QStringList sortedCards() const {
        QStringList cards = cardGroups(engine.state().casting.deckString);
        cards.sort();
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

    engine.next();
    QTest::qWait(50);
    EXPECT_EQ(table.startCaption, "シャッフルストップ");
    EXPECT_EQ(table.shownCards(), 25);
    EXPECT_GT(steppedCards().size(), 25u) << "card steps, card after card, pass after pass";
    EXPECT_EQ(steppedCards()[0], 1);
    EXPECT_EQ(steppedCards()[24], 25);

    engine.next();
    settle();
    EXPECT_EQ(table.startCaption, "次へ") << "the shuffle is over and the pause waits";
    EXPECT_EQ(steppedCards().size() % 25, 0u) << "the pass in progress was finished";
    EXPECT_EQ(table.shownCards(), 0) << "without movement the cards vanish one by one";
    EXPECT_EQ(sortedCards(), cardGroups(state().deck.initialDeckString));
    EXPECT_NE(state().casting.deckString, state().deck.initialDeckString);
    for (int place = 1; place <= 25; ++place)
        EXPECT_EQ(state().deck.deckOrder[place],
                  groupValue(state().casting.deckString.mid(2 * place - 2, 2)));
}

TEST_F(Shuffling, AClickOnACardEndsTheWhirlAndItsTimeLimitToo) {
    program.settings.shuffleTimeLimit = 0;
    startShuffle("10");
    engine.next();
    QTest::qWait(30);
    EXPECT_FALSE(engine.automaticWhirlRunning()) << "without a limit the casting bar stays open";
    engine.cardClicked(5);
    settle();
    EXPECT_EQ(table.startCaption, "次へ") << "the click stops the show as next does";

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
    saveCasting(1, "1137", [](CastingDefinition& casting) {
        casting.deckCount = 3;
        casting.deckString = "010203";
    });
    choose(1);
    engine.startOrAdvance();
    settle();
    engine.next();
    settle();
    for (int move = 0; move < 7; ++move) {
        engine.pointerMoved({move, move});
        settle();
    }
    EXPECT_EQ(steppedCards(), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    engine.tableClicked({10, 10});
    settle();
    EXPECT_EQ(table.startCaption, "次へ") << "a click on the table ends the mouse shuffle";
    QStringList cards = cardGroups(state().casting.deckString);
    cards.sort();
    EXPECT_EQ(cards, (QStringList{"01", "02", "03"}));
}

TEST_F(Shuffling, TheInternalShuffleShowsNothing) {
    startShuffle("12");
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.startCaption, "次へ");
    EXPECT_EQ(sortedCards(), cardGroups(state().deck.initialDeckString));
}

// One value is thrown away for every millisecond the user waits before the start: with the
// clock standing still, only the waiting tells the two shuffles apart.
TEST_F(Shuffling, WaitingLongerBeforeTheStartChangesTheDeck) {
    FixedClock noon;
    QStringList decks;
    for (int waited : {20, 120}) {
        random.seed(5.0);
        startShuffle("10");
        QTest::qWait(waited);
        engine.next();
        QTest::qWait(20);
        engine.next();
        settle();
        decks << state().casting.deckString;
    }
    EXPECT_NE(decks[0], decks[1]);
}

TEST_F(Shuffling, ANewCastingTakesTheTableOverFromTheWhirl) {
    saveCasting(2, " 1");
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
