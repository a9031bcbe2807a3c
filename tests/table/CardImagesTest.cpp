/*
 * Checks which picture each special place on the table shows: position cards by drawn orientation,
 * rule and placement, the chosen picture deck's backs and faces, and the meaning, significator and
 * key cards. Test pictures differ only in size, so comparing a widget's size names the file it
 * loaded. The fixture writes files and sets the program state before loadWindow, then calls the
 * drawing functions directly and checks sizes and the shown messages.
 */
#include "table/CardImages.h"

#include "LoadedTable.h"
#include "datafiles/RecordText.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"
#include "table/CardSurface.h"

namespace vellorin {
namespace {

// s aliases the program state the window reads, so values set through it before loadWindow or
// between calls reach the drawing functions.
class CardImages : public testing::LoadedTable {
protected:
    ProgramState& s = program();

    // Gives position `p` card `card` with its drawn orientation, rule and placement.
    void lay(int p, int card, int reversed, int rule, int horizontal) {
        // The state keeps these as 16-bit values, so each int is narrowed on the way in.
        s.positions.positionCard[p] = static_cast<std::int16_t>(card);
        s.positions.positionReversed[p] = static_cast<std::int16_t>(reversed);
        s.casting.positionOrientationRule[p] = static_cast<std::int16_t>(rule);
        s.casting.positionHorizontal[p] = static_cast<std::int16_t>(horizontal);
    }

    // The four faces of a rune card, told apart by their sizes.
    void writeRuneFaces(int card) {
        // Numbers are zero-padded to two digits: card 5 gives RUNE_P05.
        const QString nn = QString::number(card).rightJustified(2, u'0');
        // Sizes 30×50, 31×50, 50×30 and 50×31 stand for upright, reversed, sideways and sideways
        // reversed.
        writePicture("RUNE/RUNE_P/RUNE_P" + nn + ".BMP", {30, 50});
        writePicture("RUNE/RUNE_N/RUNE_N" + nn + ".BMP", {31, 50});
        writePicture("RUNE/RUNE_L/RUNE_L" + nn + ".BMP", {50, 30});
        writePicture("RUNE/RUNE_R/RUNE_R" + nn + ".BMP", {50, 31});
    }
};

// These match the sizes writeRuneFaces gives, so a size comparison names the face shown.
const QSize upright(30, 50), reversed(31, 50), sideways(50, 30), sidewaysReversed(50, 31);

TEST_F(CardImages, ThePositionShowsTheFaceOfItsRuleAndPlacement) {
    writeRuneFaces(5);
    // Kind 1 is the one whose faces come from the RUNE folders written above.
    s.casting.castingDeckKind = 1;
    MAIN_P& w = loadWindow();
    // Rule 0 follows the drawn orientation, rule 1 forces upright and rule 2 forces reversed;
    // horizontal 1 turns that to the sideways face. Example: reversed 1, rule 1, horizontal 1
    // shows the 50×30 sideways face.
    const struct {
        int reversed, rule, horizontal;
        QSize face;
    } cases[] = {
        {0, 0, 0, upright},  {1, 0, 0, reversed},         {1, 0, 1, sidewaysReversed},
        {1, 1, 1, sideways}, {0, 2, 1, sidewaysReversed}, {0, 2, 0, reversed},
        {1, 1, 0, upright},
    };
    for (const auto& c : cases) {
        // Reset to back 4 before each case, so a case that loaded nothing would keep the back's
        // size and fail.
        w.Picture1[3]->setPicture(w.Picture7[4]);
        lay(3, 5, c.reversed, c.rule, c.horizontal);
        LOAD_POSITION_PICTURE(w, 3);
        EXPECT_EQ(w.Picture1[3]->size(), c.face) << c.reversed << c.rule << c.horizontal;
    }

    // Values outside the table, a missing face or an unknown kind keep the picture.
    const QSize back = w.Picture7[4].size();
    for (auto [rule, horizontal, card, kind] :
         {std::tuple{3, 0, 5, 1}, {0, 2, 5, 1}, {0, 0, 6, 1}, {0, 0, 5, 2}}) {
        w.Picture1[3]->setPicture(w.Picture7[4]);
        s.casting.castingDeckKind = static_cast<std::int16_t>(kind);
        lay(3, card, 0, rule, horizontal);
        LOAD_POSITION_PICTURE(w, 3);
        EXPECT_EQ(w.Picture1[3]->size(), back) << rule << horizontal << card << kind;
    }
}

TEST_F(CardImages, BmpWinsOverGifAndTarotFacesComeFromTheDecksFolders) {
    // The GIF and the lower-case .bmp share the name RUNE_P05; the 30×50 expected below requires
    // the BMP to be found despite its case and chosen over the GIF.
    writePicture("RUNE/RUNE_P/RUNE_P05.GIF", {20, 20});
    writePicture("RUNE/RUNE_P/rune_p05.bmp", {30, 50});
    writePicture("PICT/CARD_N_B/CARD_N07.JPG", {33, 55});
    s.casting.castingDeckKind = 1;
    MAIN_P& w = loadWindow();
    lay(2, 5, 0, 0, 0);
    LOAD_POSITION_PICTURE(w, 2);
    EXPECT_EQ(w.Picture1[2]->size(), upright);

    s.casting.castingDeckKind = 0;
    // Deck 2's sets point at the _B folders, so reversed card 7 with kind 0 reads
    // CARD_N_B/CARD_N07, present only as a JPG.
    w.pictureSets = pictureSetsOfDeck(2);
    lay(2, 7, 1, 0, 0);
    LOAD_POSITION_PICTURE(w, 2);
    EXPECT_EQ(w.Picture1[2]->size(), QSize(33, 55));
}

TEST_F(CardImages, ADeckOfGifFilesIsTakenAndAnIncompleteOneRefused) {
    // Card 79 of the _A folders gets all four pictures at 44×76, with the N one a pixel wider at
    // 45×76, so Picture7[1] can be told apart.
    for (const char* letter : {"P", "N", "L", "R"})
        writePicture(QStringLiteral("PICT/CARD_%1_A/CARD_%1%2.GIF").arg(letter, "79"),
                     {44 + (letter[0] == 'N'), 76});
    writePicture("PICT/CARD_P_A/CARD_P03.GIF", {45, 78});
    s.casting.castingDeckKind = 0;
    lay(79, 3, 0, 0, 0);
    lay(80, 3, 1, 0, 0); // reversed face missing: the significator keeps its picture
    MAIN_P& w = loadWindow();
    const QSize significatorBefore = w.Picture1[80]->size();

    // Index 1 is the _A deck; the shown text names it deck 2.
    SELECT_PICTURE_DECK(w, 1);
    EXPECT_EQ(messages.shown, QStringList{"デッキ 2 のカードを読込みました。" + newLine +
                                          "キャスティングを再読込みしてください。" + newLine});
    EXPECT_EQ(w.pictureDeck, 1);
    EXPECT_EQ(w.pictureSets.pictureSetR, "CARD_R_A");
    EXPECT_EQ(w.Picture7[0].size(), QSize(44, 76));
    EXPECT_EQ(w.Picture7[1].size(), QSize(45, 76));
    EXPECT_EQ(w.Picture9->size(), QSize(45, 78)) << "the meaning card's face of the new deck";
    EXPECT_EQ(w.Picture19->size(), significatorBefore);

    // Deck 3 lacks its reversed horizontal back: refused, and nothing of it is kept.
    for (const char* letter : {"P", "N", "L"})
        writePicture(QStringLiteral("PICT/CARD_%1_B/CARD_%1%2.BMP").arg(letter, "79"), {60, 90});
    messages.shown.clear();
    SELECT_PICTURE_DECK(w, 2);
    EXPECT_EQ(
        messages.shown,
        QStringList{"デッキが不完全です。カード画像ファイルの存在を確認して下さい。" + newLine +
                    "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して下さい。" +
                    newLine});
    // Deck index, sets and backs all stay those of deck 1: backs 0 and 2 keep 44×76, not the 60×90
    // just written.
    EXPECT_EQ(w.pictureDeck, 1);
    EXPECT_EQ(w.pictureSets.pictureSetP, "CARD_P_A");
    EXPECT_EQ(w.Picture7[0].size(), QSize(44, 76));
    EXPECT_EQ(w.Picture7[2].size(), QSize(44, 76));
}

TEST_F(CardImages, SpecialCardsTakeTheirPictures) {
    writeRuneFaces(4);
    writeRuneFaces(9);
    s.casting.castingDeckKind = 1;
    MAIN_P& w = loadWindow();

    // The meaning card shows what its position shows now, even a face.
    s.casting.deckString = "0102030405";
    s.casting.deckCount = 5;
    s.casting.meaningCardPosition = 2;
    lay(2, 4, 1, 0, 1);
    // A 52×32 picture that matches no file proves the meaning card copies what the position shows.
    w.Picture1[2]->setPicture(QImage(52, 32, QImage::Format_RGB32));
    w.Picture9->show();
    SET_MEANING_CARD(w);
    EXPECT_FALSE(w.Picture9->isVisibleTo(&w));
    EXPECT_EQ(w.Picture9->size(), QSize(52, 32));
    EXPECT_EQ(s.casting.deckString, "01020305");

    // The significator is shown upright and vertical, and goes back in front.
    SET_SIGNIFICATOR(w, 4, 0);
    EXPECT_EQ(w.Picture19->size(), upright);
    EXPECT_EQ(s.positions.positionCard[80], 4);
    SET_SIGNIFICATOR(w, 4, 1);
    // With 1 as the last argument the significator's 04 goes to the front of deckString.
    EXPECT_EQ(s.casting.deckString, "0401020305");

    // The key card lies at deck place 2, whose position is horizontal: still vertical.
    s.casting.deckCount = 3;
    s.casting.castingCardCount = 1;
    s.deck.deckOrder = {0, 7, 9, 8};
    s.deck.deckReversed = {0, 0, 1, 0};
    s.positions.positionCard[1] = 8;
    s.casting.positionOrientationRule[2] = 0;
    s.casting.positionHorizontal[2] = 1;
    SET_KEY_CARD(w);
    // deckOrder[2] is card 9 with reversed 1, so rule 0 keeps the 31×50 reversed face despite
    // horizontal 1, and rule 1 turns it upright.
    EXPECT_EQ(s.positions.positionCard[81], 9);
    EXPECT_EQ(w.Picture20->size(), reversed);
    s.casting.positionOrientationRule[2] = 1;
    SET_KEY_CARD(w);
    EXPECT_EQ(w.Picture20->size(), upright);
}

} // namespace
} // namespace vellorin
