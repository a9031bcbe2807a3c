#include "FakeTable.h"
#include "engine/CardFaces.h"
#include "engine/CardGroups.h"
#include "engine/Reading.h"
#include "engine/OperationTable.h"
#include "engine/SpecialCards.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

class DeckAndCards : public ::testing::Test {
protected:
    CastingState s;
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
    s.deck.deckReversed[3] = true;
    s.positions.positionCard[meaningCardSlot] = 3;
    s.specials.meaningCardShown = true;
    resetDeckOrder(s);
    EXPECT_EQ(s.casting.deckString, "01020405");
    EXPECT_EQ(s.casting.deckCount, 4);
    EXPECT_EQ(s.deck.deckOrder[3], 3);
    EXPECT_FALSE(s.deck.deckReversed[3]);
    EXPECT_EQ(s.positions.positionCard[78], 78);

    s.specials.meaningCardShown = false;
    resetDeckOrder(s);
    EXPECT_EQ(s.casting.deckString, "0102030405");
}

TEST_F(DeckAndCards, MeaningCardLeavesTheDeckAndAnEarlierOneComesBack) {
    s.casting.deckString = "0102030405";
    s.casting.deckCount = 5;
    s.casting.meaningCardPosition = 2;
    s.positions.positionCard[2] = 4;
    s.positions.positionReversed[2] = true;
    s.casting.positionHorizontal[2] = 1;
    takeMeaningCard(s);
    EXPECT_EQ(s.casting.deckString, "01020305");
    EXPECT_EQ(s.casting.deckCount, 4);
    EXPECT_EQ(s.specials.meaningCardDeckPlace, 4);
    EXPECT_EQ(s.positions.positionCard[meaningCardSlot], 4);
    EXPECT_TRUE(s.positions.positionReversed[meaningCardSlot]);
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
    EXPECT_TRUE(s.positions.positionReversed[keyCardSlot]);
    EXPECT_EQ(s.casting.positionOrientationRule[keyCardSlot], 2);
    EXPECT_EQ(s.casting.positionHorizontal[keyCardSlot], 1);
    EXPECT_EQ(s.casting.positionLabel[keyCardSlot], "鍵札");
}

TEST_F(DeckAndCards, KeyCardIsNeverHorizontal) {
    EXPECT_EQ(keyCardLetter(0, false), u'P');
    EXPECT_EQ(keyCardLetter(0, true), u'N');
    EXPECT_EQ(keyCardLetter(1, true), u'P');
    EXPECT_EQ(keyCardLetter(2, false), u'N');
}

TEST_F(DeckAndCards, OrientationLetterFollowsRuleThenDrawnOrientation) {
    const struct {
        int rule;
        bool reversed;
        int horizontal;
        char letter;
    } cases[] = {
        {0, false, 0, 'P'}, {0, true, 0, 'N'},  {0, false, 1, 'L'}, {0, true, 1, 'R'},
        {1, true, 0, 'P'},  {1, false, 1, 'L'}, {1, true, 1, 'L'},  {2, false, 0, 'N'},
        {2, false, 1, 'R'}, {2, true, 1, 'R'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orientationLetter(c.rule, c.reversed, c.horizontal), QChar(c.letter))
            << c.rule << c.reversed << c.horizontal;
    EXPECT_FALSE(orientationLetter(3, false, 0));
    EXPECT_FALSE(orientationLetter(0, false, 2));
}

TEST_F(DeckAndCards, NoCardLeftMeansNoKeyCard) {
    s.casting.deckCount = 1;
    s.deck.deckOrder[1] = 7;
    s.casting.castingCardCount = 1;
    s.positions.positionCard[1] = 7;
    EXPECT_EQ(chooseKeyCard(s), 0);
}

TEST_F(DeckAndCards, SpecialCardsTakeTheirPictures) {
    testing::FakeTable table;
    table.facesInFolder = {4, 9};
    s.casting.castingDeckKind = 1;

    // The meaning card shows what its position shows now, and is hidden until shown.
    s.casting.deckString = "0102030405";
    s.casting.deckCount = 5;
    s.casting.meaningCardPosition = 2;
    s.positions.positionCard[2] = 4;
    table.cards[2].picture = "face R 4 R";
    table.specials[0].shown = true;
    setMeaningCard(s, table);
    EXPECT_FALSE(table.specials[0].shown);
    EXPECT_EQ(table.specials[0].picture, "face R 4 R");
    EXPECT_EQ(s.casting.deckString, "01020305");

    // The significator is shown upright and vertical.
    setSignificator(s, table, 4);
    EXPECT_EQ(table.specials[1].picture, "face R 4 P");
    EXPECT_EQ(s.positions.positionCard[significatorSlot], 4);

    // The key card lies at deck place 2, whose position is horizontal: still vertical.
    s.casting.deckCount = 3;
    s.casting.castingCardCount = 1;
    s.deck.deckOrder = {0, 7, 9, 8};
    s.deck.deckReversed = {false, false, true, false};
    s.positions.positionCard[1] = 8;
    s.casting.positionOrientationRule[2] = 0;
    s.casting.positionHorizontal[2] = 1;
    setKeyCard(s, table);
    EXPECT_EQ(s.positions.positionCard[keyCardSlot], 9);
    EXPECT_EQ(table.specials[2].picture, "face R 9 N");
    s.casting.positionOrientationRule[2] = 1;
    setKeyCard(s, table);
    EXPECT_EQ(table.specials[2].picture, "face R 9 P");
}

TEST_F(DeckAndCards, AnotherPictureDeckShowsTheFacesItHas) {
    testing::FakeTable table;
    table.facesInFolder = {3};
    s.casting.castingDeckKind = 0;
    s.positions.positionCard[meaningCardSlot] = 3;
    s.positions.positionCard[significatorSlot] = 5; // not in the deck's folder
    s.positions.positionReversed[significatorSlot] = true;
    table.specials[1].picture = "before";
    showSpecialFacesAgain(s, table);
    EXPECT_EQ(table.specials[0].picture, "face T 3 P");
    EXPECT_EQ(table.specials[1].picture, "before");
}

TEST(OperationTable, NamesDescriptionsAndCaptions) {
    std::array<QString, operationCodeCount> names;
    for (int code = 0; code < operationCodeCount; ++code)
        names[code] = operationTable()[code].name;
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
