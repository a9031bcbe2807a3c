/*
 * Tests the reading's deck bookkeeping for the special cards: the meaning card, the significator
 * and the key card. It also tests the letters that give a card's orientation and placement, the
 * pictures the special cards take on the fake table, and the operation table's names,
 * descriptions, captions and performers. The DeckAndCards fixture builds a five-card rune casting
 * and a fresh reading. Functions such as resetDeck, takeMeaningCard, takeSignificator and
 * chooseKeyCard change that reading in place, and slotCard reads back the label of a special slot.
 */
#include "EngineTable.h"
#include "engine/CardFaces.h"
#include "engine/OperationTable.h"
#include "engine/Reading.h"
#include "engine/SpecialCards.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Builds an all-upright deck in the given order.
DeckCards cards(std::initializer_list<int> numbers) {
    DeckCards deck;
    for (int card : numbers)
        deck.push_back({card, false});
    return deck;
}

class DeckAndCards : public ::testing::Test {
protected:
    DeckAndCards() {
        casting.deckKind = DeckKind::Rune;
        casting.cardSet = {1, 2, 3, 4, 5};
        reading = freshReading(casting);
    }
    Casting casting;
    Reading reading;
};

// The cards the reading holds out of the deck stay out of it until the casting starts
// again: an armed meaning card, and a chosen significator.
TEST_F(DeckAndCards, ResetDeckKeepsTheCardsHeldOutOfIt) {
    // The deck and the drawn position hold odd cards, so the reset must rebuild both rather than
    // keep them.
    reading.deck = {{5, true}, {4, false}};
    reading.position(78).card = {2, true};
    reading.meaningCardArmed = true;
    reading.meaningCard = SpecialCardReading{{3, false}};
    reading.significatorChosen = true;
    reading.significator = SpecialCardReading{{5, false}};
    resetDeck(reading, casting);
    // Card 3 stays out as the armed meaning card and card 5 as the chosen significator. The rest
    // come back upright in card-set order.
    EXPECT_EQ(reading.deck, cards({1, 2, 4}));
    // The drawn position goes back to card 78 upright.
    EXPECT_EQ(reading.position(78).card, (DeckCard{78, false}));

    // With both flags cleared, the stored meaningCard and significator no longer hold their cards
    // out.
    reading.meaningCardArmed = false;
    reading.significatorChosen = false;
    resetDeck(reading, casting);
    EXPECT_EQ(reading.deck, cards({1, 2, 3, 4, 5}));
}

TEST_F(DeckAndCards, MeaningCardLeavesTheDeckAndAnEarlierOneComesBack) {
    casting.meaningCardPosition = 2;
    casting.position(2).placement = Placement::Horizontal;
    reading.position(2).card = {4, true};
    // Takes the card now at the meaning-card position. Card 4 keeps its reversal, and the
    // position's horizontal placement goes with it.
    takeMeaningCard(reading, casting);
    EXPECT_EQ(reading.deck, cards({1, 2, 3, 5}));
    EXPECT_EQ(reading.meaningCard->card, (DeckCard{4, true}));
    EXPECT_EQ(reading.meaningCard->placement, Placement::Horizontal);
    EXPECT_EQ(slotCard(casting, reading, meaningCardSlot)->label, "意味札");

    reading.position(2).card = {1, false};
    takeMeaningCard(reading, casting);
    // After the first take the deck was 1 2 3 5. Card 1 now leaves, and card 4 returns at the
    // front still reversed.
    EXPECT_EQ(reading.deck, (DeckCards{{4, true}, {2, false}, {3, false}, {5, false}}))
        << "the earlier meaning card comes back in front as it lay";
}

TEST_F(DeckAndCards, SignificatorLeavesTheDeckOnlyWhenFoundOnce) {
    reading.deck = cards({1, 2, 3});
    takeSignificator(reading, 2);
    EXPECT_EQ(reading.deck, cards({1, 3}));
    EXPECT_EQ(slotCard(casting, reading, significatorSlot)->label, "象徴札");

    // With two copies of card 2, none is removed, yet the significator is still recorded.
    reading.deck = cards({2, 2});
    takeSignificator(reading, 2);
    EXPECT_EQ(reading.deck, cards({2, 2}));
    EXPECT_EQ(reading.significator->card.card, 2);
}

TEST_F(DeckAndCards, KeyCardIsTheLastCardLeftAfterTheDraw) {
    reading.deck = {{3, false}, {5, false}, {1, true}, {4, false}, {2, false}};
    casting.positionCount = 2;
    reading.position(1).card = {2, false}; // drawn cards 2 and 4: 1 remains last
    reading.position(2).card = {4, false};
    casting.position(3).rule = OrientationRule::Reversed;
    casting.position(3).placement = Placement::Horizontal;
    // The drawn cards 2 and 4 leave 3, 5 and 1r in deck order. The last of these, 1r, lies at deck
    // place 3, so 3 is returned, and the rule and placement come from casting position 3.
    EXPECT_EQ(chooseKeyCard(reading, casting), 3);
    EXPECT_EQ(reading.keyCard->card, (DeckCard{1, true}));
    EXPECT_EQ(reading.keyCard->rule, OrientationRule::Reversed);
    EXPECT_EQ(reading.keyCard->placement, Placement::Horizontal);
    EXPECT_EQ(slotCard(casting, reading, keyCardSlot)->label, "鍵札");
}

TEST_F(DeckAndCards, NoCardLeftMeansNoKeyCard) {
    // A stale key card from an earlier draw must be cleared, not kept.
    reading.keyCard = SpecialCardReading{{9, false}}; // from an earlier draw
    reading.deck = cards({7});
    casting.positionCount = 1;
    reading.position(1).card = {7, false};
    // The only card was drawn, so no place is left, and 0 means that no key card exists.
    EXPECT_EQ(chooseKeyCard(reading, casting), 0);
    EXPECT_FALSE(reading.keyCard);
    EXPECT_FALSE(slotCard(casting, reading, keyCardSlot));
}

TEST_F(DeckAndCards, KeyCardIsNeverHorizontal) {
    // Key cards get only P or N. An Upright or Reversed rule overrides the drawn orientation, and
    // AsDrawn follows it.
    EXPECT_EQ(keyCardLetter(OrientationRule::AsDrawn, false), u'P');
    EXPECT_EQ(keyCardLetter(OrientationRule::AsDrawn, true), u'N');
    EXPECT_EQ(keyCardLetter(OrientationRule::Upright, true), u'P');
    EXPECT_EQ(keyCardLetter(OrientationRule::Reversed, false), u'N');
}

// Vertical cards give P or N, and horizontal cards give L or R. The rule decides first, and
// AsDrawn falls back on the reversed flag.
TEST_F(DeckAndCards, OrientationLetterFollowsRuleThenDrawnOrientation) {
    using enum OrientationRule;
    const auto V = Placement::Vertical;
    const auto H = Placement::Horizontal;
    const struct {
        OrientationRule rule;
        bool reversed;
        Placement placement;
        char letter;
    } cases[] = {
        {AsDrawn, false, V, 'P'}, {AsDrawn, true, V, 'N'},   {AsDrawn, false, H, 'L'},
        {AsDrawn, true, H, 'R'},  {Upright, true, V, 'P'},   {Upright, false, H, 'L'},
        {Upright, true, H, 'L'},  {Reversed, false, V, 'N'}, {Reversed, false, H, 'R'},
        {Reversed, true, H, 'R'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orientationLetter(c.rule, c.reversed, c.placement), QChar(c.letter))
            << int(c.rule) << c.reversed << int(c.placement);
}

// The special cards with their pictures, on a run on the fake table.
class SpecialCardPictures : public testing::EngineTable {};

TEST_F(SpecialCardPictures, SpecialCardsTakeTheirPictures) {
    // Only faces 4 and 9 exist in the picture folder.
    table.facesInFolder = {4, 9};
    Casting casting = castingWith({}, [](Casting& c) {
        c.cardSet = {1, 2, 3, 4, 5};
        c.meaningCardPosition = 2;
        c.positionCount = 1;
        c.position(2).placement = Placement::Horizontal;
    });
    const std::shared_ptr<CastingRun> run = ownRunOn(casting);

    // The meaning card shows what its position shows now, and is hidden until shown.
    run->reading().position(2).card = {4, false};
    // Sets the table picture directly, so the test can check that the meaning card copies whatever
    // its position shows.
    table.cards[2].picture = "face R 4 R";
    table.specials[0].shown = true;
    setMeaningCard(*run);
    EXPECT_FALSE(table.specials[0].shown);
    EXPECT_EQ(table.specials[0].picture, "face R 4 R");
    EXPECT_EQ(run->deck(), cards({1, 2, 3, 5}));

    // The significator is shown upright and vertical.
    setSignificator(*run, 4);
    // Card 4 is taken upright and vertical, whatever the meaning card showed.
    EXPECT_EQ(table.specials[1].picture, "face R 4 P");
    EXPECT_EQ(run->reading().significator->card.card, 4);

    // The key card lies at deck place 2, whose position is horizontal: still vertical.
    run->deck() = {{7, false}, {9, true}, {8, false}};
    run->reading().position(1).card = {8, false};
    setKeyCard(*run);
    EXPECT_EQ(run->reading().keyCard->card.card, 9);
    EXPECT_EQ(table.specials[2].picture, "face R 9 N");
}

TEST_F(SpecialCardPictures, AnotherPictureDeckShowsTheFacesItHas) {
    // On a tarot deck only face 3 is in the folder. A card without a face keeps its old picture
    // instead of being blanked.
    table.facesInFolder = {3};
    const std::shared_ptr<CastingRun> run =
        ownRunOn(castingWith({}, [](Casting& c) { c.deckKind = DeckKind::Tarot; }));
    run->reading().meaningCard = SpecialCardReading{{3, false}};
    run->reading().significator = SpecialCardReading{{5, true}}; // not in the deck's folder
    table.specials[1].picture = "before";
    showSpecialFacesAgain(*run);
    EXPECT_EQ(table.specials[0].picture, "face T 3 P");
    EXPECT_EQ(table.specials[1].picture, "before");
}

TEST(OperationTable, NamesDescriptionsAndCaptions) {
    std::array<QString, operationCodeCount> names;
    for (int code = 0; code < operationCodeCount; ++code)
        names[code] = operationTable()[code].name;
    // Codes are padded to two characters, so operationCodeValue can parse each name's first two
    // characters back into its code.
    EXPECT_EQ(names[0], " 0. 画面クリア");
    // Reserved codes 3 and 29 have names of dashes after the number.
    EXPECT_EQ(names[3], " 3. " + QString(45, u'-'));
    EXPECT_EQ(names[29], "29. " + QString(44, u'-'));
    EXPECT_EQ(names[40], "40. 背景画像１を表示（BACK01.BMP）");
    EXPECT_EQ(names[49], "49. 背景画像１０を表示（BACK10.BMP）");
    EXPECT_EQ(names[55], "55. 効果音６を再生（SD06.WAV）");
    for (int code = 0; code < operationCodeCount; ++code)
        EXPECT_EQ(operationCodeValue(names[code].left(2)), code) << code;
    EXPECT_EQ(operationDescription(1),
              "メッセージを表示します。\r\n実行後すぐに次の動作に移ります。\r\n");
    // Description 21 spans five lines.
    EXPECT_EQ(operationDescription(21).count("\r\n"), 5);
    EXPECT_EQ(operationDescription(59),
              "WAVフォルダのSD10.WAV　を再生します。\r\n実行後すぐに次の動作に移ります。\r\n");
    EXPECT_EQ(operationTable()[10].caption, "シャッフルスタート");
    // Code 0 has an empty caption, while code 45 has none at all.
    EXPECT_EQ(operationTable()[0].caption, "");
    EXPECT_FALSE(operationTable()[45].caption.has_value());
    // Text that is not a number parses as code 0.
    EXPECT_EQ(operationCodeValue("ab"), 0);
}

// Each operation's row names what performs it; the reserved codes and the description
// window's code have none.
TEST(OperationTable, EveryOperationButTheReservedOnesHasItsPerformer) {
    for (int code = 0; code < operationCodeCount; ++code) {
        // Only these four codes may lack a perform function.
        const bool reserved = code == 3 || code == 16 || code == 17 || code == 29;
        EXPECT_EQ(operationTable()[code].perform == nullptr, reserved) << code;
    }
    // A code past the table's end has no row.
    EXPECT_EQ(operationInfo(static_cast<Operation>(60)), nullptr);
}

} // namespace
} // namespace vellorin
