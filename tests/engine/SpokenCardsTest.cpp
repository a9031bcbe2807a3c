/*
 * Checks the spoken names and descriptions of cards, deck places and piles. The first test calls
 * the text helpers directly and compares them with literal strings. The SpokenReading fixture
 * fills the meaning tables for runes 1 to 25 with marked texts, lays out a casting through
 * EngineTable, and reads each spokenName and spokenDescription from the table's cards or special
 * slots after clicks and advances.
 */
#include "engine/SpokenCards.h"

#include "EngineTable.h"

namespace vellorin {
namespace {

using testing::EngineTable;

TEST(SpokenCards, SayWhereACardLiesAndWhatItShowsInTheTablesWords) {
    const struct {
        QString said;
        QString expected;
    } cases[] = {
        {openCardName(spokenPlace("過去", 1), "ケナズ", 6, true), "過去：ケナズ（逆位置）"},
        {openCardName(spokenPlace("", 3), "ケナズ", 6, false), "カード 3：ケナズ（正位置）"},
        {openCardName("鍵札", "", 12, false), "鍵札：12 番のカード（正位置）"},
        {faceDownCardName(3), "伏せたカード 3"},
        {deckName(25), "デッキ（25 枚）"},
        {deckCardName(12, 25, false), "デッキの 12 枚目（全 25 枚）"},
        {deckCardName(12, 25, true), "デッキの 12 枚目（全 25 枚）、選択中"},
        {pileName(0, 1, 40), "上のパイル：1 ～ 40（40 枚）"},
        {pileName(1, 1, 25), "中央のパイル：1 ～ 25（25 枚）"},
        {pileName(2, 41, 78), "下のパイル：41 ～ 78（38 枚）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.said, c.expected);
}

// A rune casting of three positions labelled 位置1..位置3 over named runes with meanings.
class SpokenReading : public EngineTable {
protected:
    SpokenReading() {
        for (int card = 1; card <= 25; ++card) {
            program.meanings.runeNames[card] = QStringLiteral("名%1").arg(card);
            program.meanings.runeUprightMeanings[card] = QStringLiteral("正%1").arg(card);
            // The reversed meaning holds a CRLF so that a test can see it turned into a single
            // line ("逆21 続き").
            program.meanings.runeReversedMeanings[card] = QStringLiteral("逆%1\r\n続き").arg(card);
            program.meanings.runeCommonMeanings[card] = QStringLiteral("共%1").arg(card);
            table.facesInFolder.push_back(card);
        }
    }

    // Stores the casting in slot 1 with change applied, chooses it, starts it and lets the engine
    // settle before anything is read.
    template <class Change> void start(const QString& sequence, Change change) {
        keepCasting(1, sequence, change);
        choose(1);
        engine.startOrAdvance();
        settle();
    }
    void start(const QString& sequence) {
        start(sequence, [](Casting&) {});
    }

    // Slots from meaningCardSlot upward live in table.specials, shifted so that meaningCardSlot is
    // index 0; lower numbers index table.cards.
    QString nameOf(int card) const {
        return card >= meaningCardSlot ? table.specials[card - meaningCardSlot].spokenName
                                       : table.cards[card].spokenName;
    }
    QString descriptionOf(int card) const {
        return card >= meaningCardSlot ? table.specials[card - meaningCardSlot].spokenDescription
                                       : table.cards[card].spokenDescription;
    }
};

TEST_F(SpokenReading, CardsLieFaceDownByPositionAndOpenWithTheirNameOrientationAndMeaning) {
    // Position 3 loses its label, so it is named by number, and it must read reversed whatever the
    // draw gave.
    start("23 82837", [](Casting& casting) {
        casting.position(3).label.clear();
        casting.position(3).rule = OrientationRule::Reversed;
    });
    next(); // the draw from place 7: positions hold 7, 14 and 21
    EXPECT_EQ(nameOf(1), "伏せたカード 1");
    EXPECT_EQ(descriptionOf(1), "位置1") << "its label, shown or not";
    EXPECT_EQ(nameOf(3), "伏せたカード 3");
    click(1);
    EXPECT_EQ(nameOf(1), "位置1：名7（正位置）");
    EXPECT_EQ(descriptionOf(1), "正7") << "its meaning without pointing at it";
    EXPECT_EQ(nameOf(2), "伏せたカード 2") << "still closed";
    next(); // the rest open
    EXPECT_EQ(nameOf(3), "カード 3：名21（逆位置）") << "read as its rule says";
    EXPECT_EQ(descriptionOf(3), "逆21 続き") << "on one line";
    // The key card is the card left over after the three positions took 7, 14 and 21.
    EXPECT_EQ(nameOf(keyCardSlot), "鍵札：名25（正位置）") << "the card left last";
    EXPECT_EQ(descriptionOf(keyCardSlot), "正25");
}

TEST_F(SpokenReading, ACommonMeaningDisplayDescribesTheCardsByTheirCommonMeaning) {
    start("23 82737", [](Casting& casting) {
        // Turning the common meaning on in the upper bar makes the description the common meaning
        // "共14" instead of the upright one.
        casting.meaningDisplay = {MeaningArea::UpperBar, true};
    });
    next();
    EXPECT_EQ(nameOf(2), "位置2：名14（正位置）");
    EXPECT_EQ(descriptionOf(2), "共14");
}

TEST_F(SpokenReading, TheDeckRowNamesItsPlacesAndThePicksAsTheyAreMade) {
    start("24");
    EXPECT_EQ(nameOf(1), "デッキの 1 枚目（全 25 枚）");
    EXPECT_EQ(nameOf(25), "デッキの 25 枚目（全 25 枚）");
    // A second click on the same place puts the pick back and drops "選択中".
    click(5);
    EXPECT_EQ(nameOf(5), "デッキの 5 枚目（全 25 枚）、選択中");
    click(5);
    EXPECT_EQ(nameOf(5), "デッキの 5 枚目（全 25 枚）") << "put back";
}

TEST_F(SpokenReading, TheSignificatorsRowNamesEachRuneAndTheChosenOneIsNamedBesideTheCasting) {
    start("18");
    EXPECT_EQ(nameOf(6), "名6") << "as pointing at it shows";
    click(6);
    EXPECT_EQ(nameOf(significatorSlot), "象徴札：名6（正位置）");
}

TEST_F(SpokenReading, PilesAreNamedByTheirPlaceAndTheDeckPlacesTheyHold) {
    start("20");
    // Clicking place 11 splits the deck so that the upper pile holds places 1 to 10 and the lower
    // pile 11 to 25.
    click(11);
    EXPECT_EQ(table.piles[0].spokenName, "上のパイル：1 ～ 10（10 枚）");
    EXPECT_EQ(table.piles[2].spokenName, "下のパイル：11 ～ 25（15 枚）");
}

} // namespace
} // namespace vellorin
