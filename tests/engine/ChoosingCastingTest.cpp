/*
 * Tests choosing a casting on the engine over the fake table. A choice loads the casting, leaves a
 * start pending and shows its cards, message and background, or refuses it. Starting checks
 * whether the casting can be cast at all. The tests also cover choices and starts arriving while
 * another casting is laying out, gliding or waiting. keepCasting stores a Casting for a slot;
 * choose, and startChoosing, which returns the task without waiting, hand it to the engine as
 * read.
 */
#include "EngineTable.h"
#include "support/QtPrinters.h"

namespace vellorin {
namespace {

using testing::EngineTable;

class ChoosingCasting : public EngineTable {
protected:
    void keepShownCasting(int slot, const QString& sequence = {}) {
        // Shown cards give the choice a laying out phase that a second choice or a start can
        // arrive in.
        keepCasting(slot, sequence, [](Casting& casting) { casting.cardsShownAtChoice = true; });
    }
    QCoro::Task<> startChoosing(int slot) {
        // castings.at throws if the slot was never kept.
        return engine.chooseCasting(slot, {CastingRead::Status::Read, castings.at(slot)});
    }
};

TEST_F(ChoosingCasting, PutsTheCastingOnTheTableReadyToStart) {
    for (bool showCards : {true, false}) {
        SCOPED_TRACE(showCards);
        keepCasting(53, {}, [&](Casting& casting) {
            casting.cardsShownAtChoice = showCards;
            casting.messageShownAtChoice = true;
        });
        program.settings.castingNames[53] = "改めた名前";

        choose(53);

        EXPECT_EQ(engine.currentSlot(), 53);
        EXPECT_TRUE(engine.startPending());
        EXPECT_FALSE(engine.isLoading());
        // The name in settings differs from the casting's own and is the one expected.
        EXPECT_EQ(engine.casting()->name, "改めた名前") << "the registry names it";
        EXPECT_EQ(reading().deck.front(), (DeckCard{1, false}));
        EXPECT_EQ(table.startCaption, "スタート");
        EXPECT_EQ(table.shownCards(), showCards ? 3 : 0);
        EXPECT_TRUE(table.castingMessageShown);
        EXPECT_EQ(table.castingMessage, "心を静めて");
        EXPECT_EQ(table.chosenCasting, 53);
        EXPECT_EQ(table.castingsPressed.back(), 53);
        // The casting bar is pressed while laying out and raised again once the load ends.
        EXPECT_EQ(table.castingsRaised.back(), 53) << "pressed only while it is laid out";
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
        keepCasting(1, QString::fromLatin1(c.sequence));
        choose(1);
        EXPECT_EQ(reading().keyCardCounted, c.keyCardShown);
    }
}

TEST_F(ChoosingCasting, ShowsTheCastingsBackgroundInPlaceOfTheTables) {
    for (int showBackground : {1, 0}) {
        // The background is preset to 7, so each pass shows that the choice replaced it.
        table.background = 7;
        keepCasting(1, {}, [&](Casting& casting) {
            casting.backgroundShownAtChoice = showBackground == 1;
            casting.backgroundNumber = 2;
        });
        choose(1);
        // Background number 2 is expected to show as 3 on the table, and 0 when the casting does
        // not show it.
        EXPECT_EQ(table.background, showBackground == 1 ? 3 : 0);
    }
}

TEST_F(ChoosingCasting, ASlotWithoutAFileShowsOnlyItsMessage) {
    choose(7);
    EXPECT_EQ(engine.currentSlot(), 7) << "chosen, to be made in the editors";
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_TRUE(table.castingMessageShown);
    EXPECT_EQ(table.castingMessage, "キャスティング設定ファイルが存在しません。");
    EXPECT_EQ(table.startCaption, "") << "nothing to start";
    // With no file, starting is expected to change nothing, so the message stays.
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.castingMessage, "キャスティング設定ファイルが存在しません。");
}

TEST_F(ChoosingCasting, ATarotCastingIsRefused) {
    keepCasting(2, {}, [](Casting& casting) {
        casting.deckKind = DeckKind::Tarot;
        casting.backgroundShownAtChoice = true;
        casting.cardsShownAtChoice = true;
    });
    choose(2);

    EXPECT_FALSE(engine.startPending());
    EXPECT_FALSE(engine.isLoading());
    EXPECT_EQ(table.startCaption, "");
    // A refused casting is not marked as chosen on the table.
    EXPECT_EQ(table.chosenCasting, 0);
    EXPECT_EQ(table.background, 0);
    EXPECT_EQ(table.shownCards(), 0);
    EXPECT_EQ(table.castingMessage, "ヴェロリンのファイルではありません。");
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.castingMessage, "ヴェロリンのファイルではありません。") << "nothing starts";
}

// A file written elsewhere may hold a casting the editors would refuse to save.
TEST_F(ChoosingCasting, ACastingThatCouldNeverBeCastSaysWhyAtTheStart) {
    const struct {
        int positions;
        int cards;
        const char* message;
    } cases[] = {
        {30, 25,
         "表示カード数 30 に対して使用カードが 25 枚しかないため、"
         "このキャスティングは開始できません。"},
        {3, 0, "使用カードが選択されていないため、このキャスティングは開始できません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The sequence " 1" gives the start something to run if the casting were accepted.
        keepCasting(4, " 1", [&](Casting& casting) {
            casting.positionCount = c.positions;
            // More positions than usable cards, or no cards at all, are only caught when starting.
            casting.cardSet.resize(c.cards);
        });
        choose(4);
        engine.startOrAdvance();
        settle();
        EXPECT_EQ(table.castingMessage, QString::fromUtf8(c.message));
        EXPECT_TRUE(table.castingMessageShown);
        EXPECT_FALSE(table.startSelected) << "the start button does not turn as if it ran";
        EXPECT_TRUE(engine.startPending()) << "the casting stays chosen, as it was";
        EXPECT_EQ(table.startCaption, "スタート");
    }
}

// Laying the cards out lets input in; a second choice arriving then stops the laying out
// and leaves the first casting loaded.
TEST_F(ChoosingCasting, ASecondChoiceWhileLayingOutOnlyStopsTheFirst) {
    keepShownCasting(1);
    keepShownCasting(2);
    // The first choice is left laying out, with isLoading true.
    QCoro::Task<> first = startChoosing(1);
    ASSERT_TRUE(engine.isLoading());

    // This choice only stops the first; slot 2 is not loaded.
    choose(2);
    QCoro::waitFor(first);

    EXPECT_EQ(engine.currentSlot(), 1);
    EXPECT_TRUE(engine.startPending());
    EXPECT_FALSE(engine.isLoading());
    EXPECT_EQ(table.startCaption, "スタート");
    EXPECT_LT(table.shownCards(), 3);
    EXPECT_EQ(table.chosenCasting, 1);

    choose(2);
    EXPECT_EQ(engine.currentSlot(), 2) << "once loaded, a choice loads again";
    EXPECT_EQ(table.shownCards(), 3);
}

TEST_F(ChoosingCasting, AStartWhileLayingOutTakesTheTableOver) {
    keepShownCasting(1, " 1");
    QCoro::Task<> choosing = startChoosing(1);
    // A start during the laying out runs the sequence, and the sequence's clear ends the laying
    // out.
    engine.startOrAdvance();
    QCoro::waitFor(choosing);
    settle();
    EXPECT_FALSE(engine.isLoading());
    EXPECT_TRUE(table.castingMessageShown) << "the sequence ran";
    EXPECT_EQ(table.shownCards(), 0) << "the laying out ended with the sequence's clear";
}

TEST_F(ChoosingCasting, AChoiceEndsAWaitingRunForGood) {
    // The caption "次へ" shows the run is waiting for next; choosing another casting should end that
    // run for good.
    keepCasting(1, "37 1");
    keepCasting(2);
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.startCaption, "次へ");

    choose(2);
    // A next after the new choice must not wake the first casting's run.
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
    // The first operation of " 8" makes a card glide; a thousand frames keep it gliding.
    keepCasting(1, " 8");
    keepCasting(2, " 1");
    choose(1);
    engine.startOrAdvance();
    settle();
    ASSERT_TRUE(engine.cardsMoving()) << "the first card glides";

    choose(2);
    // The choice stops the glide at once, without waiting for it to finish.
    EXPECT_FALSE(engine.cardsMoving());
    engine.startOrAdvance();
    settle();
    EXPECT_TRUE(table.castingMessageShown) << "casting 2 started";
}

TEST_F(ChoosingCasting, TheStartButtonIsIgnoredWhileCardsGlide) {
    program.settings.motionAndSound = 1;
    program.settings.moveFrames = 1000;
    keepShownCasting(1, " 1");
    QCoro::Task<> choosing = startChoosing(1);
    settle();
    ASSERT_TRUE(engine.cardsMoving());
    engine.startOrAdvance();
    // The start is ignored during the glide, so the start stays pending.
    EXPECT_TRUE(engine.startPending());
    // Choosing again stops the laying out, so the held task can finish before the test ends.
    choose(1);
    QCoro::waitFor(choosing);
}

} // namespace
} // namespace vellorin
