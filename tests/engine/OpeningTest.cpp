/*
 * Exercises the opening of drawn cards on a fake table: cards opened one by one or by hand,
 * meanings shown in the panel or the bars when a card is pointed at or double-clicked, the key and
 * meaning cards, dragging after operation 26, and the pictures taken for the result page. The
 * fixture fills the meaning tables for runes 1..25 and builds a casting with labelled positions.
 * It puts card 10 + i at position i and starts the sequence on a run of its own. Each test then
 * drives that run with clicks, pointing, double clicks and next, and checks the fake table and the
 * reading.
 */
#include "EngineTable.h"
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
    // Each rune 1..25 gets a name, an upright, a reversed and a common meaning text that ends in
    // its number, so an expected text ending in 12 can only have come from card 12; every such
    // card is also listed as having a face picture in the folder.
    Opening() {
        for (int card = 1; card <= 25; ++card) {
            program.meanings.runeNames[card] = QStringLiteral("名%1").arg(card);
            program.meanings.runeUprightMeanings[card] = QStringLiteral("正%1").arg(card);
            program.meanings.runeReversedMeanings[card] = QStringLiteral("逆%1").arg(card);
            program.meanings.runeCommonMeanings[card] = QStringLiteral("共%1").arg(card);
            table.facesInFolder.push_back(card);
        }
    }

    // The opening runs on a run of the test's own, `prepare` setting its reading first.
    template <class Change, class Prepare>
    void startOpening(const QString& sequence, int positions, Change change, Prepare prepare) {
        // `change` runs after the default labels and name centres are set, so a test's own
        // settings, such as a disabled position or an orientation rule, win over them.
        const std::shared_ptr<CastingRun> run =
            ownRunOn(castingWith(sequence, [&](Casting& casting) {
                casting.positionCount = positions;
                for (int i = 1; i <= positions; ++i) {
                    casting.position(i).label = QStringLiteral("位置%1").arg(i);
                    casting.position(i).nameCentre = {50 * i, 300};
                }
                change(casting);
            }));
        // With four positions this lays cards 11, 12, 13 and 14, and only position 2 is reversed,
        // so every reversed text in these tests belongs to card 12 unless a test turns a card
        // itself.
        for (int i = 1; i <= positions; ++i)
            run->reading().position(i).card = {10 + i, i == 2};
        // `prepare` runs after the cards are placed and before the sequence starts, so reading
        // state such as a key card is there from the first operation.
        prepare(run->reading());
        startSequence(run);
    }
    template <class Change>
    void startOpening(const QString& sequence, int positions, Change change) {
        startOpening(sequence, positions, change, [](Reading&) {});
    }
    void startOpening(const QString& sequence, int positions = 3) {
        startOpening(sequence, positions, [](Casting&) {});
    }

    // Reads the run that `startOpening` created; it only has a reading after a `startOpening`
    // call.
    const Reading& opened() const { return ownRun->reading(); }
    void point(int card) { deliver({InputKind::CardPointed, card}); }
    void doubleClick(int card) { deliver({InputKind::CardDoubleClick, card}); }

    // Counts the table's 78 card slots whose picture begins with "face", which is how the fake
    // table marks a card shown open.
    int openCount() const {
        int count = 0;
        for (int i = 1; i <= 78; ++i)
            count += table.cards[i].picture.startsWith("face");
        return count;
    }
};

// Twelve positions with 4 and 9 disabled leave ten to open, and with motion and sound on each
// opening asks for one sound. The wait allows up to 5000 ms because the opening goes on over time
// rather than at once.
TEST_F(Opening, AllEnabledCardsOpenOneByOneEachWithItsSound) {
    folder.writeBytes("WAV/EF03.WAV", testing::squareWaveWav(20));
    program.settings.motionAndSound = 1;
    startOpening(" 82737", 12, [](Casting& casting) {
        casting.position(4).disabled = true;
        casting.position(9).disabled = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([this] { return openCount() == 10; }, 5000));
    EXPECT_EQ(table.cards[2].picture, "face R 12 N") << "reversed as drawn";
    EXPECT_FALSE(table.cards[4].picture.startsWith("face"));
    EXPECT_EQ(sound.requests.size(), 10u);
    EXPECT_EQ(table.startCaption, "次へ");
}

// The panel is up before any card opens, and clicking slot 2 opens that card alone. Because
// position 2 holds card 12 reversed, the panel shows the reversed caption and the reversed meaning
// of 12.
TEST_F(Opening, CardsOpenedByHandShowTheirMeaningAndNextOpensTheRestToBeRead) {
    startOpening(" 4312837", 4);
    EXPECT_TRUE(table.meaningPanelShown);
    EXPECT_EQ(openCount(), 0);
    click(2);
    EXPECT_EQ(table.cards[2].picture, "face R 12 N");
    EXPECT_EQ(table.names[2].text, "名12") << "op 4 asked for the names";
    EXPECT_EQ(table.names[2].centre, QPoint(100, 300));
    // The four panel texts come in this order: the position label, the card name, the orientation
    // caption, and the meaning for that orientation.
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置2", "名12", "逆位置", "逆12"}));
    next();
    EXPECT_EQ(openCount(), 4) << "next opens the cards left closed";
    EXPECT_TRUE(table.names[4].shown);
    EXPECT_EQ(table.startCaption, "次へ") << "the opening waits for them to be read";
    point(4);
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置4", "名14", "正位置", "正14"}));
    next();
    EXPECT_TRUE(table.meaningPanelShown) << "the pause holds the table as it is";
    point(1);
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置1", "名11", "正位置", "正11"}))
        << "read in the pause that follows the opening";
    // The pause after the opening still takes double clicks. Card 11 lies upright, so a double
    // click swaps in the reversed caption.
    doubleClick(1);
    EXPECT_EQ(table.meaningPanelTexts[2], "逆位置");
}

// A double click changes only what the panel shows, not the reading. A fresh point shows the drawn
// orientation again, and a disabled position leaves the panel untouched.
TEST_F(Opening, PointingAtAnOpenCardShowsItsMeaningAndADoubleClickTheOtherOrientation) {
    startOpening(" 8312737", 3, [](Casting& casting) { casting.position(3).disabled = true; });
    point(1);
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置1", "名11", "正位置", "正11"}));
    EXPECT_EQ(table.raised.back(), 1);
    doubleClick(1);
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"位置1", "名11", "逆位置", "逆11"}));
    EXPECT_FALSE(opened().position(1).card.reversed) << "nothing of the position changed";
    point(1);
    EXPECT_EQ(table.meaningPanelTexts[2], "正位置");
    // The panel texts are blanked first, so the check on position 3 can only pass if pointing at
    // it writes nothing.
    table.meaningPanelTexts = {"", "", "", ""};
    point(3);
    EXPECT_EQ(table.meaningPanelTexts[1], "") << "a disabled position shows nothing";
}

// Card 11 gets an upright meaning with a line break, so the checks can tell the panel, which keeps
// the break, from the bars, which fold it into "A B". Mode 2 sets the Reversed rule, so the
// upright card 11 reads as reversed in both its caption and its text.
TEST_F(Opening, EachModeShowsItsTextsInItsArea) {
    program.meanings.runeUprightMeanings[11] = "A\r\nB";
    // The display modes of the casting files, 0..6.
    const MeaningDisplay displays[] = {
        {MeaningArea::Panel, false},    {MeaningArea::BothBars, false},
        {MeaningArea::UpperBar, false}, {MeaningArea::LowerBar, false},
        {MeaningArea::Panel, true},     {MeaningArea::UpperBar, true},
        {MeaningArea::LowerBar, true},
    };
    const struct {
        int mode;
        OrientationRule rule;
        std::array<bool, 2> bars;
        std::array<QString, 2> captions, texts;
        QString panelMeaning;
    } cases[] = {
        {0, OrientationRule::AsDrawn, {}, {"正位置", "逆位置"}, {"", ""}, "A\r\nB"},
        {1,
         OrientationRule::AsDrawn,
         {true, true},
         {"正位置", "逆位置"},
         {"位置1 : 名11 : A B", "位置1 : 名11 : 逆11"},
         ""},
        {2,
         OrientationRule::Reversed,
         {true, false},
         {"逆位置", "逆位置"},
         {"位置1 : 名11 : 逆11", ""},
         ""},
        {3,
         OrientationRule::AsDrawn,
         {false, true},
         {"正位置", "正位置"},
         {"", "位置1 : 名11 : A B"},
         ""},
        {4, OrientationRule::AsDrawn, {}, {"正位置", "逆位置"}, {"", ""}, "共11"},
        {5,
         OrientationRule::AsDrawn,
         {true, false},
         {"意味", "逆位置"},
         {"位置1 : 名11 : 共11", ""},
         ""},
        {6,
         OrientationRule::AsDrawn,
         {false, true},
         {"正位置", "意味"},
         {"", "位置1 : 名11 : 共11"},
         ""},
    };
    // Each mode starts a fresh one-position opening. SCOPED_TRACE tags any failure with the mode
    // that caused it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        startOpening(" 8312737", 1, [&](Casting& casting) {
            casting.meaningDisplay = displays[c.mode];
            casting.position(1).rule = c.rule;
        });
        point(1);
        EXPECT_EQ(table.meaningBarShown, c.bars);
        // Only modes 0 and 4 have the Panel area in `displays`, so only they show the panel.
        EXPECT_EQ(table.meaningPanelShown, c.mode == 0 || c.mode == 4);
        EXPECT_EQ(table.meaningBarCaption, c.captions);
        EXPECT_EQ(table.meaningBarText, c.texts);
        EXPECT_EQ(table.meaningPanelTexts[3], c.panelMeaning);
    }
}

// The key card is card 5 reversed, shown in special slot 2. Pointing at it gives its own title and
// the reversed meaning of 5. After two double clicks it lies reversed again, as drawn, and is
// marked as counted.
TEST_F(Opening, SpecialCardsShowTheirMeaningsAndTheKeyCardTurnsBackAfterTwoDoubleClicks) {
    startOpening(
        "33 8312737", 2, [](Casting&) {},
        [](Reading& reading) {
            reading.keyCard = SpecialCardReading{{5, true}};
        });
    EXPECT_TRUE(table.specials[2].shown) << "the key card";
    point(keyCardSlot);
    EXPECT_EQ(table.meaningPanelTexts[0], "鍵札");
    EXPECT_EQ(table.meaningPanelTexts[3], "逆5");
    doubleClick(keyCardSlot);
    doubleClick(keyCardSlot);
    EXPECT_TRUE(opened().keyCard->card.reversed);
    EXPECT_TRUE(opened().keyCardCounted);
}

// When the draw left no card for a key card, there is none to show or to count.
TEST_F(Opening, WithoutAKeyCardOperation33ShowsNone) {
    // No `prepare` is given here, so the reading has no key card.
    startOpening("33 8312737", 2);
    EXPECT_FALSE(table.specials[2].shown);
    point(keyCardSlot);
    EXPECT_EQ(table.meaningPanelTexts[3], "");
}

// Each `startOpening` begins a new run. The second sequence puts 26 before the pause, and the
// permission to drag ends at the next step, both on the table and in the reading.
TEST_F(Opening, OpenCardsMayBeMovedOnlyAfterOperation26) {
    startOpening(" 82637");
    EXPECT_FALSE(table.cardsDraggable) << "26 alone moves nothing";
    startOpening(" 8262737");
    EXPECT_TRUE(table.cardsDraggable);
    next();
    EXPECT_FALSE(table.cardsDraggable);
    EXPECT_FALSE(opened().moveAllowed) << "it applies to one opening";
}

// The first round arms the meaning card; its opening fills it with the card of its
// position, which the next round's deck lacks.
TEST_F(Opening, TheMeaningCardIsArmedInOneRoundAndShownInTheNext) {
    // The casting's meaning card position is 2, so the card drawn to position 2 in the first round
    // becomes the meaning card.
    keepCasting(1, "3223 82734", [](Casting& casting) { casting.meaningCardPosition = 2; });
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_FALSE(table.specials[0].shown);
    EXPECT_TRUE(reading().meaningCardArmed);
    next(); // the draw from place 7
    next(); // the opening's end: the meaning card is taken
    const int meaningCard = reading().meaningCard->card.card;
    EXPECT_EQ(meaningCard, 14) << "position 2 holds place 14 of the walk from 7";
    // The 25 runes less the meaning card taken out of the deck leave 24.
    EXPECT_EQ(reading().deck.size(), 24u);
    EXPECT_TRUE(std::none_of(reading().deck.begin(), reading().deck.end(),
                             [&](DeckCard c) { return c.card == meaningCard; }));
    EXPECT_EQ(table.specials[0].picture, "face R 14 P");
    EXPECT_EQ(table.specialsShown, std::vector<SpecialCard>{SpecialCard::MeaningCard})
        << "the second round shows it";
    next(); // the second round's draw
    for (int position = 1; position <= 3; ++position)
        EXPECT_NE(reading().position(position).card.card, meaningCard)
            << "the meaning card is not drawn again, position " << position;
}

// The meaning card shown after the opening is read in the closing pause, as the cards are;
// a cleared table has nothing left to read.
TEST_F(Opening, TheClosingPauseReadsTheMeaningCardUntilTheTableIsCleared) {
    // Two rounds with a clearing between them; the meaning card again comes from position 2, here
    // card 14 upright.
    keepCasting(1, "3223 831283237 0 8 3137",
                [](Casting& casting) { casting.meaningCardPosition = 2; });
    choose(1);
    engine.startOrAdvance();
    settle();
    next(); // the draw from place 7
    next(); // all three open
    next(); // the opening ends: the meaning card is taken and shown
    EXPECT_EQ(table.specialsShown, std::vector<SpecialCard>{SpecialCard::MeaningCard});
    point(meaningCardSlot);
    EXPECT_EQ(table.meaningPanelTexts, (QStringList{"意味札", "名14", "正位置", "正14"}));
    point(3);
    EXPECT_EQ(table.meaningPanelTexts[0], "位置3");
    next(); // the table is cleared and laid again
    // The panel is blanked so the check shows that pointing at a closed card writes nothing.
    table.meaningPanelTexts = {"", "", "", ""};
    point(3);
    EXPECT_EQ(table.meaningPanelTexts[0], "") << "its cards lie closed";
}

// A CR LF pair becomes one space, and a trailing line break is dropped: "\r\nA\n" gives " A".
TEST(MeaningDisplay, BarsShowOneLine) {
    EXPECT_EQ(oneLine("A\r\nB"), "A B");
    EXPECT_EQ(oneLine("\r\nA\n"), " A");
}

// The table is pictured for the result page once its cards lie open: after opening them
// all, at the last card the user opens, or at next for the cards the user left closed.
TEST_F(Opening, TheTableIsPicturedOnceItsCardsLieOpen) {
    // Each scenario starts from zero because the picture counter adds up across runs in the same
    // test. The first opens every card by itself, so the picture is taken before next.
    program.settings.writeResultPage = 1;
    startOpening("2737");
    EXPECT_EQ(table.resultPictures, 1);
    next();
    EXPECT_EQ(table.resultPictures, 1);

    // With position 2 disabled, positions 1 and 3 are the only ones that count, so the second
    // click completes the table.
    const auto disableSecond = [](Casting& casting) { casting.position(2).disabled = true; };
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

// Operation 30 asks the table for the result list exactly once.
TEST_F(Opening, OperationThirtyShowsTheResultList) {
    startOpening("3037");
    EXPECT_EQ(table.resultListsShown, 1);
}

} // namespace
} // namespace vellorin
