#include "engine/CardGroups.h"
#include "engine/OperationTable.h"
#include "engine/SpecialCards.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

class DeckAndCards : public ::testing::Test {
protected:
    DeckAndCards() { program() = ProgramState(); }
    ProgramState& s = program();
};

TEST_F(DeckAndCards, CardGroupsAreLenientTwoDigitNumbers) {
    EXPECT_EQ(twoDigits(5), "05");
    EXPECT_EQ(twoDigits(12), "12");
    EXPECT_EQ(cardGroups("010203x"), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(groupValue("x1"), 0);
    int place = 0, count = 0;
    EXPECT_EQ(withoutCard("0102030205", 2, &place, &count), "010305");
    EXPECT_EQ(place, 4);
    EXPECT_EQ(count, 2);
}

TEST_F(DeckAndCards, ResetDeckOrderKeepsAnArmedMeaningCardOut) {
    s.deck.initialDeckString = "0102030405";
    s.casting.deckString = "0504";
    s.casting.deckCount = 4;
    s.deck.deckOrder[3] = 9;
    s.deck.deckReversed[3] = 1;
    s.positions.positionCard[meaningCardSlot] = 3;
    s.engine.meaningCardShown = 1;
    RESET_DECK_ORDER(s);
    EXPECT_EQ(s.casting.deckString, "01020405");
    EXPECT_EQ(s.casting.deckCount, 4);
    EXPECT_EQ(s.deck.deckOrder[3], 3);
    EXPECT_EQ(s.deck.deckReversed[3], 0);
    EXPECT_EQ(s.positions.positionCard[78], 78);

    s.engine.meaningCardShown = 0;
    RESET_DECK_ORDER(s);
    EXPECT_EQ(s.casting.deckString, "0102030405");
}

TEST_F(DeckAndCards, MeaningCardLeavesTheDeckAndAnEarlierOneComesBack) {
    s.casting.deckString = "0102030405";
    s.casting.deckCount = 5;
    s.casting.meaningCardPosition = 2;
    s.positions.positionCard[2] = 4;
    s.positions.positionReversed[2] = 1;
    s.casting.positionHorizontal[2] = 1;
    takeMeaningCard(s);
    EXPECT_EQ(s.casting.deckString, "01020305");
    EXPECT_EQ(s.casting.deckCount, 4);
    EXPECT_EQ(s.engine.meaningCardDeckPlace, 4);
    EXPECT_EQ(s.positions.positionCard[meaningCardSlot], 4);
    EXPECT_EQ(s.positions.positionReversed[meaningCardSlot], 1);
    EXPECT_EQ(s.casting.positionHorizontal[meaningCardSlot], 1);
    EXPECT_EQ(s.casting.positionLabel[meaningCardSlot], "意味札");

    s.positions.positionCard[2] = 1;
    takeMeaningCard(s);
    EXPECT_EQ(s.casting.deckString, "04020305");
    EXPECT_EQ(s.casting.deckCount, 4);
}

TEST_F(DeckAndCards, SignificatorLeavesTheDeckOnlyWhenFoundOnce) {
    s.casting.deckString = "010203";
    s.casting.deckCount = 3;
    takeSignificator(s, 2);
    EXPECT_EQ(s.casting.deckString, "0103");
    EXPECT_EQ(s.casting.deckCount, 2);
    EXPECT_EQ(s.casting.positionLabel[significatorSlot], "象徴札");
    returnSignificator(s);
    EXPECT_EQ(s.casting.deckString, "020103");
    EXPECT_EQ(s.casting.deckCount, 3);

    s.casting.deckString = "0202";
    takeSignificator(s, 2);
    EXPECT_EQ(s.casting.deckString, "0202");
}

TEST_F(DeckAndCards, KeyCardIsTheLastCardLeftAfterTheDraw) {
    s.casting.deckCount = 5;
    const int order[] = {0, 3, 5, 1, 4, 2};
    for (int place = 1; place <= 5; ++place) {
        s.deck.deckOrder[place] = static_cast<std::int16_t>(order[place]);
        s.deck.deckReversed[place] = place == 3;
    }
    s.casting.castingCardCount = 2;
    s.positions.positionCard[1] = 2; // drawn cards 2 and 4: 1 remains last
    s.positions.positionCard[2] = 4;
    s.casting.positionOrientationRule[3] = 2;
    s.casting.positionHorizontal[3] = 1;
    EXPECT_EQ(chooseKeyCard(s), 3);
    EXPECT_EQ(s.positions.positionCard[keyCardSlot], 1);
    EXPECT_EQ(s.positions.positionReversed[keyCardSlot], 1);
    EXPECT_EQ(s.casting.positionOrientationRule[keyCardSlot], 2);
    EXPECT_EQ(s.casting.positionHorizontal[keyCardSlot], 1);
    EXPECT_EQ(s.casting.positionLabel[keyCardSlot], "鍵札");
}

TEST_F(DeckAndCards, KeyCardIsNeverHorizontal) {
    EXPECT_EQ(keyCardLetter(0, 0), u'P');
    EXPECT_EQ(keyCardLetter(0, 1), u'N');
    EXPECT_EQ(keyCardLetter(1, 1), u'P');
    EXPECT_EQ(keyCardLetter(2, 0), u'N');
}

TEST_F(DeckAndCards, NoCardLeftMeansNoKeyCard) {
    s.casting.deckCount = 1;
    s.deck.deckOrder[1] = 7;
    s.casting.castingCardCount = 1;
    s.positions.positionCard[1] = 7;
    EXPECT_EQ(chooseKeyCard(s), 0);
}

TEST(OperationTable, NamesDescriptionsAndCaptions) {
    std::array<QString, operationCodeCount> names;
    BUILD_OPERATION_NAMES(names);
    EXPECT_EQ(names[0], " 0. 画面クリア");
    EXPECT_EQ(names[3], " 3. " + QString(45, u'-'));
    EXPECT_EQ(names[29], "29. " + QString(44, u'-'));
    EXPECT_EQ(names[40], "40. 背景画像１を表示（BACK01.BMP）");
    EXPECT_EQ(names[49], "49. 背景画像１０を表示（BACK10.BMP）");
    EXPECT_EQ(names[55], "55. 効果音６を再生（SD06.WAV）");
    for (int code = 0; code < operationCodeCount; ++code)
        EXPECT_EQ(operationCodeValue(names[code].left(2)), code) << code;
    EXPECT_EQ(operationDescription(1),
              "メッセージを表示します。\r\n実行後すぐに次の動作に移ります。\r\n");
    EXPECT_EQ(operationDescription(21).count("\r\n"), 5);
    EXPECT_EQ(operationDescription(59),
              "WAVフォルダのSD10.WAV　を再生します。\r\n実行後すぐに次の動作に移ります。\r\n");
    EXPECT_EQ(operationTable()[10].caption, "シャッフルスタート");
    EXPECT_EQ(operationTable()[0].caption, "");
    EXPECT_FALSE(operationTable()[45].caption.has_value());
    EXPECT_EQ(operationCodeValue("ab"), 0);
}

} // namespace
} // namespace vellorin
