#include "EngineTable.h"
#include "support/QtPrinters.h"

namespace vellorin {
namespace {

using testing::EngineTable;

class ChoosingCasting : public EngineTable {
protected:
    void saveShownCasting(int slot, const QString& sequence = {}) {
        saveCasting(slot, sequence,
                    [](CastingDefinition& casting) { casting.showCastingCards = 1; });
    }
};

TEST_F(ChoosingCasting, LoadsTheSlotOfThePageReadyToStart) {
    for (int showCards : {1, 0}) {
        SCOPED_TRACE(showCards);
        saveCasting(53, {}, [&](CastingDefinition& casting) {
            casting.showCastingCards = static_cast<std::int16_t>(showCards);
            casting.showCastingMessage = 1;
        });
        program.settings.castingNames[53] = "改めた名前";
        program.castingPage = 1;

        choose(3);

        EXPECT_EQ(state().currentCasting, 53);
        EXPECT_TRUE(state().startPending);
        EXPECT_FALSE(engine.isLoading());
        EXPECT_EQ(casting().castingName, "改めた名前");
        EXPECT_TRUE(state().deck.initialDeckString.startsWith("010203"));
        EXPECT_EQ(table.startCaption, "スタート");
        EXPECT_EQ(table.shownCards(), showCards == 1 ? 3 : 0);
        EXPECT_TRUE(table.castingMessageShown);
        EXPECT_EQ(table.castingMessage, "心を静めて");
        EXPECT_EQ(table.chosenCastingButton, 3);
        EXPECT_TRUE(table.castingButtonPressed[3]);
    }
}

TEST_F(ChoosingCasting, AKeyCardInTheSequenceIsCountedBeforeItRuns) {
    const struct {
        const char* sequence;
        bool keyCardShown;
    } cases[] = {
        {"1033", true}, {"3310", true}, {" 0 12738", false}, {"1331", false}, {" 3 3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        saveCasting(1, QString::fromLatin1(c.sequence));
        choose(1);
        EXPECT_EQ(state().specials.keyCardShown, c.keyCardShown);
    }
}

TEST_F(ChoosingCasting, ShowsTheCastingsBackgroundInPlaceOfTheTables) {
    for (int showBackground : {1, 0}) {
        table.background = 7;
        saveCasting(1, {}, [&](CastingDefinition& casting) {
            casting.showCastingBackground = static_cast<std::int16_t>(showBackground);
            casting.castingBackgroundNumber = 2;
        });
        choose(1);
        EXPECT_EQ(table.background, showBackground == 1 ? 3 : 0);
    }
}

TEST_F(ChoosingCasting, ASlotWithoutAFileShowsOnlyItsMessage) {
    choose(7);
    EXPECT_EQ(state().currentCasting, 7);
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_TRUE(table.castingMessageShown);
    EXPECT_EQ(table.castingMessage, "キャスティング設定ファイルが存在しません。");
    engine.startOrAdvance();
    EXPECT_TRUE(state().startPending) << "nothing to start";
}

TEST_F(ChoosingCasting, ATarotCastingIsRefused) {
    saveCasting(2, {}, [](CastingDefinition& casting) {
        casting.castingDeckKind = 0;
        casting.showCastingBackground = 1;
        casting.showCastingCards = 1;
    });
    choose(2);

    EXPECT_FALSE(state().startPending);
    EXPECT_FALSE(engine.isLoading());
    EXPECT_TRUE(casting().deckString.isEmpty());
    EXPECT_EQ(table.startCaption, "");
    EXPECT_EQ(table.chosenCastingButton, 0);
    EXPECT_EQ(table.background, 0);
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.castingMessage, "ヴェロリンのファイルではありません。");
}

// Laying the cards out lets input in; a second choice arriving then stops the laying out
// and leaves the first casting loaded.
TEST_F(ChoosingCasting, ASecondChoiceWhileLayingOutOnlyStopsTheFirst) {
    saveShownCasting(1);
    saveShownCasting(2);
    QCoro::Task<> first = engine.chooseCasting(1);
    ASSERT_TRUE(engine.isLoading());

    choose(2);
    QCoro::waitFor(first);

    EXPECT_EQ(state().currentCasting, 1);
    EXPECT_TRUE(state().startPending);
    EXPECT_FALSE(engine.isLoading());
    EXPECT_EQ(table.startCaption, "スタート");
    EXPECT_LT(table.shownCards(), 3);
    EXPECT_EQ(table.chosenCastingButton, 1);

    choose(2);
    EXPECT_EQ(state().currentCasting, 2) << "once loaded, a choice loads again";
    EXPECT_EQ(table.shownCards(), 3);
}

TEST_F(ChoosingCasting, AStartWhileLayingOutTakesTheTableOver) {
    saveShownCasting(1, " 1");
    QCoro::Task<> choosing = engine.chooseCasting(1);
    engine.startOrAdvance();
    QCoro::waitFor(choosing);
    settle();
    EXPECT_FALSE(engine.isLoading());
    EXPECT_TRUE(table.castingMessageShown) << "the sequence ran";
    EXPECT_EQ(table.shownCards(), 0) << "the laying out ended with the sequence's clear";
}

TEST_F(ChoosingCasting, AChoiceEndsAWaitingRunForGood) {
    saveCasting(1, "37 1");
    saveCasting(2);
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.startCaption, "次へ");

    choose(2);
    engine.next();
    settle();
    EXPECT_FALSE(table.castingMessageShown) << "the first casting's run never goes on";
}

// The casting list chooses without asking whether cards move. A run ended in the middle
// of a glide gives the start button back to the casting chosen after it, even one that
// deals no cards.
TEST_F(ChoosingCasting, ARunEndedInTheMiddleOfAGlideLeavesTheNextCastingStartable) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 1000;
    saveCasting(1, " 8");
    saveCasting(2, " 1");
    choose(1);
    engine.startOrAdvance();
    settle();
    ASSERT_TRUE(engine.cardsMoving()) << "the first card glides";

    choose(2);
    EXPECT_FALSE(engine.cardsMoving());
    engine.startOrAdvance();
    settle();
    EXPECT_TRUE(table.castingMessageShown) << "casting 2 started";
}

TEST_F(ChoosingCasting, TheStartButtonIsIgnoredWhileCardsGlide) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 1000;
    saveShownCasting(1, " 1");
    QCoro::Task<> choosing = engine.chooseCasting(1);
    settle();
    ASSERT_TRUE(engine.cardsMoving());
    engine.startOrAdvance();
    EXPECT_TRUE(state().startPending);
    choose(1);
    QCoro::waitFor(choosing);
}

} // namespace
} // namespace vellorin
