#include "EngineTable.h"
#include "engine/CardGroups.h"
#include "engine/MeaningDisplay.h"
#include "support/QtPrinters.h"
#include "support/WavBytes.h"

#include <QTest>

namespace vellorin {
namespace {

using testing::EngineTable;

// Cards drawn at positions 1..n (card 10 + i at position i, position 2 reversed), their
// faces in the folder, then opened.
class Opening : public EngineTable {
protected:
    Opening() {
        for (int card = 1; card <= 25; ++card) {
            program.meanings.runeNames[card] = QStringLiteral("名%1").arg(card);
            program.meanings.runeUprightMeanings[card] = QStringLiteral("正%1").arg(card);
            program.meanings.runeReversedMeanings[card] = QStringLiteral("逆%1").arg(card);
            program.meanings.runeCommonMeanings[card] = QStringLiteral("共%1").arg(card);
            table.facesInFolder.push_back(card);
        }
    }

    template <class Change>
    void startOpening(const QString& sequence, int positions, Change change) {
        saveCasting(1, sequence, [&](CastingDefinition& casting) {
            casting.castingCardCount = static_cast<std::int16_t>(positions);
            for (int i = 1; i <= positions; ++i) {
                casting.positionLabel[i] = QStringLiteral("位置%1").arg(i);
                casting.nameX[i] = 50 * i;
                casting.nameY[i] = 300;
            }
            change(casting);
        });
        choose(1);
        for (int i = 1; i <= positions; ++i)
            state().positions.positionCard[i] = static_cast<std::int16_t>(10 + i);
        state().positions.positionReversed[2] = true;
        engine.startOrAdvance();
        settle();
    }
    void startOpening(const QString& sequence, int positions = 3) {
        startOpening(sequence, positions, [](CastingDefinition&) {});
    }

    int openCount() const {
        int count = 0;
        for (int i = 1; i <= 78; ++i)
            count += table.cards[i].picture.startsWith("face");
        return count;
    }
};

TEST_F(Opening, AllEnabledCardsOpenOneByOneEachWithItsSound) {
    folder.writeBytes("WAV/EF03.WAV", testing::squareWaveWav(20));
    program.settings.motionAndSound = 1;
    startOpening(" 82737", 12, [](CastingDefinition& casting) {
        casting.positionDisabled[4] = 1;
        casting.positionDisabled[9] = 1;
    });
    EXPECT_TRUE(QTest::qWaitFor([this] { return openCount() == 10; }, 5000));
    EXPECT_EQ(table.cards[2].picture, "face R 12 N") << "reversed as drawn";
    EXPECT_FALSE(table.cards[4].picture.startsWith("face"));
    EXPECT_EQ(sound.requests.size(), 10u);
    EXPECT_EQ(table.startCaption, "次へ");
    next();
    EXPECT_FALSE(state().positions.positionOpen[1]) << "the opening is over";
}

TEST_F(Opening, CardsOpenedByHandShowTheirMeaningAndNextOpensTheRest) {
    startOpening(" 4312837", 4);
    EXPECT_TRUE(table.meaningPanelShown);
    EXPECT_EQ(openCount(), 0);
    engine.cardClicked(2);
    settle();
    EXPECT_EQ(table.cards[2].picture, "face R 12 N");
    EXPECT_EQ(table.names[2].text, "名12") << "op 4 asked for the names";
    EXPECT_EQ(table.names[2].centre, QPoint(100, 300));
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置2", "名12", "逆位置", "逆12"}));
    next();
    EXPECT_EQ(openCount(), 4) << "next opens the cards left closed";
    EXPECT_TRUE(table.names[4].shown);
    EXPECT_FALSE(table.meaningPanelShown) << "the opening is over";
}

TEST_F(Opening, PointingAtAnOpenCardShowsItsMeaningAndADoubleClickTheOtherOrientation) {
    startOpening(" 8312737", 3,
                 [](CastingDefinition& casting) { casting.positionDisabled[3] = 1; });
    engine.cardPointed(1);
    settle();
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置1", "名11", "正位置", "正11"}));
    EXPECT_EQ(table.raised.back(), 1);
    engine.cardDoubleClicked(1);
    settle();
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置1", "名11", "逆位置", "逆11"}));
    EXPECT_FALSE(state().positions.positionReversed[1]) << "nothing of the position changed";
    engine.cardPointed(1);
    settle();
    EXPECT_EQ(table.meaningPanelTexts[2], "正位置");
    table.meaningPanelTexts = {"", "", "", ""};
    engine.cardPointed(3);
    settle();
    EXPECT_EQ(table.meaningPanelTexts[1], "") << "a disabled position shows nothing";
}

TEST_F(Opening, EachModeShowsItsTextsInItsArea) {
    program.meanings.runeUprightMeanings[11] = "A\r\nB";
    const struct {
        int mode, rule;
        std::array<bool, 2> bars;
        std::array<QString, 2> captions, texts;
        QString panelMeaning;
    } cases[] = {
        {0, 0, {}, {"正位置", "逆位置"}, {"", ""}, "A\r\nB"},
        {1,
         0,
         {true, true},
         {"正位置", "逆位置"},
         {"位置1 : 名11 : A B", "位置1 : 名11 : 逆11"},
         ""},
        {2, 2, {true, false}, {"逆位置", "逆位置"}, {"位置1 : 名11 : 逆11", ""}, ""},
        {3, 0, {false, true}, {"正位置", "正位置"}, {"", "位置1 : 名11 : A B"}, ""},
        {4, 0, {}, {"正位置", "逆位置"}, {"", ""}, "共11"},
        {5, 0, {true, false}, {"意味", "逆位置"}, {"位置1 : 名11 : 共11", ""}, ""},
        {6, 0, {false, true}, {"正位置", "意味"}, {"", "位置1 : 名11 : 共11"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        startOpening(" 8312737", 1, [&](CastingDefinition& casting) {
            casting.meaningDisplayMode = static_cast<std::int16_t>(c.mode);
            casting.positionOrientationRule[1] = static_cast<std::int16_t>(c.rule);
        });
        engine.cardPointed(1);
        settle();
        EXPECT_EQ(table.meaningBarShown, c.bars);
        EXPECT_EQ(table.meaningPanelShown, c.mode == 0 || c.mode == 4);
        EXPECT_EQ(table.meaningBarCaption, c.captions);
        EXPECT_EQ(table.meaningBarText, c.texts);
        EXPECT_EQ(table.meaningPanelTexts[3], c.panelMeaning);
    }
}

TEST_F(Opening, SpecialCardsShowTheirMeaningsAndTheKeyCardTurnsBackAfterTwoDoubleClicks) {
    startOpening("33 8312737", 2);
    EXPECT_TRUE(table.specials[2].shown) << "the key card";
    state().positions.positionCard[keyCardSlot] = 5;
    state().positions.positionReversed[keyCardSlot] = true;
    engine.cardPointed(keyCardSlot);
    settle();
    EXPECT_EQ(table.meaningPanelTexts[3], "逆5");
    EXPECT_EQ(table.raised.back(), keyCardSlot);
    engine.cardDoubleClicked(keyCardSlot);
    engine.cardDoubleClicked(keyCardSlot);
    settle();
    EXPECT_TRUE(state().positions.positionReversed[keyCardSlot]);
    EXPECT_TRUE(state().specials.keyCardShown);
}

TEST_F(Opening, OpenCardsMayBeMovedOnlyAfterOperation26) {
    startOpening(" 82637");
    EXPECT_FALSE(table.cardsDraggable) << "26 alone moves nothing";
    startOpening(" 8262737");
    EXPECT_TRUE(table.cardsDraggable);
    next();
    EXPECT_FALSE(table.cardsDraggable);
    EXPECT_FALSE(state().moveAllowed) << "it applies to one opening";
}

// The first round arms the meaning card; its opening fills it with the card of its
// position, which the next round's deck lacks.
TEST_F(Opening, TheMeaningCardIsArmedInOneRoundAndShownInTheNext) {
    saveCasting(1, "3223 82734",
                [](CastingDefinition& casting) { casting.meaningCardPosition = 2; });
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_FALSE(table.specials[0].shown);
    EXPECT_TRUE(state().specials.meaningCardShown);
    next(); // the draw from place 7
    next(); // the opening's end: the meaning card is taken
    const int meaningCard = state().positions.positionCard[meaningCardSlot];
    EXPECT_EQ(meaningCard, 14) << "position 2 holds place 14 of the walk from 7";
    EXPECT_EQ(state().casting.deckCount, 24);
    EXPECT_FALSE(state().casting.deckString.contains(twoDigits(meaningCard)));
    EXPECT_EQ(table.specials[0].picture, "face R 14 P");
    EXPECT_EQ(table.specialsShown, std::vector<SpecialCard>{SpecialCard::MeaningCard})
        << "the second round shows it";
}

TEST(MeaningDisplay, BarsShowOneLine) {
    EXPECT_EQ(oneLine("A\r\nB"), "A B");
    EXPECT_EQ(oneLine("\r\nA\n"), " A");
}

// The table is pictured for the result page once its cards lie open: after opening them
// all, at the last card the user opens, or at next for the cards the user left closed.
TEST_F(Opening, TheTableIsPicturedOnceItsCardsLieOpen) {
    program.settings.writeResultPage = 1;
    startOpening("2737");
    EXPECT_EQ(table.resultPictures, 1);
    next();
    EXPECT_EQ(table.resultPictures, 1);

    const auto disableSecond = [](CastingDefinition& casting) { casting.positionDisabled[2] = 1; };
    table.resultPictures = 0;
    startOpening("2837", 3, disableSecond);
    click(1);
    EXPECT_EQ(table.resultPictures, 0);
    click(3);
    EXPECT_EQ(table.resultPictures, 1) << "the last card that counts";
    next();
    EXPECT_EQ(table.resultPictures, 1) << "not a second time";

    table.resultPictures = 0;
    startOpening("2837");
    click(1);
    next();
    EXPECT_EQ(table.resultPictures, 1) << "the rest opened at next";

    program.settings.writeResultPage = 0;
    table.resultPictures = 0;
    startOpening("2737");
    next();
    EXPECT_EQ(table.resultPictures, 0) << "the settings ask for no page";
}

TEST_F(Opening, OperationThirtyShowsTheResultList) {
    startOpening("3037");
    EXPECT_EQ(table.resultListsShown, 1);
}

} // namespace
} // namespace vellorin
