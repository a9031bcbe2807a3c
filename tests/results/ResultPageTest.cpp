/*
 * Tests the HTML result page and its image-map areas: escaping of user and file text, the order
 * and coordinates of map areas, the folder each card picture is taken from, the page opened from
 * the result list, and the picture chosen for a card's turn and placement. Each entry is made with
 * entryOf from the three-rune fixture, and meanings come from numberedMeanings, so rune n shows as
 * "名n", "正n", "逆n" or "共n". mapAreas turns table rectangles into areas, and resultPage writes the
 * page from an entry, the meanings, a PageLook and those areas.
 */
#include "results/ResultPage.h"

#include "ResultFixtures.h"
#include "datafiles/ResultEntry.h"
#include "results/ResultOfReading.h"
#include "platform/ProgramFolder.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::numberedMeanings;
using testing::readingDate;
using testing::threeRuneReading;

// The look shared by most tests: a font name and the picture sets of the rune deck.
const PageLook look{"ＭＳ Ｐゴシック", pictureSetsOfDeck(1)};

// The fixed date keeps the pages the same from run to run.
ResultEntry entryOf(const testing::CastingReading& r, const QString& name = "スリールーン") {
    return resultOfReading(r.casting, r.reading, name, readingDate);
}

TEST(ResultPage, EscapesEveryTextItTakesFromTheUserOrAFile) {
    // <, >, " and & become upper-case entities, and each CRLF becomes <BR> with the CRLF kept
    // after it.
    EXPECT_EQ(pageText("a<b>\"c\"&d\r\ne"), "a&LT;b&GT;&QUOT;c&QUOT;&AMP;d<BR>\r\ne");

    testing::CastingReading r = threeRuneReading();
    r.casting.position(1).label = "<b>\"&";
    MeaningTables meanings = numberedMeanings();
    // Rune 5 lies at position 1, so its name and upright meaning reach the page and the ALT text
    // of that position's area.
    meanings.runeNames[5] = "<script>";
    meanings.runeUprightMeanings[5] = "一行目\r\n二行目";
    const ResultEntry entry = entryOf(r, "占い<i>");
    TablePlaces places;
    // Rectangles for the three positions, so the page gets areas whose ALT text can be checked.
    places.positions = {QRect(100, 127, 41, 71), QRect(200, 127, 41, 71), QRect(300, 127, 41, 71)};
    places.labels = {"<b>\"&", "現在", "未来"};
    const QString page = resultPage(entry, meanings, {"Font\"Name", look.pictureSets},
                                    mapAreas(entry, meanings, places));
    EXPECT_TRUE(page.contains("[  &LT;b&GT;&QUOT;&AMP;  ]"));
    EXPECT_TRUE(page.contains("<B>占い&LT;i&GT;</B>"));
    EXPECT_TRUE(page.contains("&LT;script&GT;<BR>"));
    EXPECT_TRUE(page.contains("一行目<BR>\r\n二行目"));
    EXPECT_TRUE(page.contains("<FONT FACE=\"Font&QUOT;Name\">"));
    // An ALT text is the escaped label, a blank line, then the escaped card name.
    EXPECT_TRUE(page.contains("ALT=\"&LT;b&GT;&QUOT;&AMP;\r\n\r\n&LT;script&GT;\">"));
    // Nothing given by the user or the meanings survives as raw markup.
    for (const char* markup : {"<b>", "<i>", "<script>"})
        EXPECT_FALSE(page.contains(markup)) << markup;
}

// With twelve positions, position 4 disabled and three special-card places, the areas run from
// position 12 down to 1 and skip 4, then go to the meaning card, the significator and the key
// card.
TEST(ResultPage, WithTheTablePictureItsAreasRunFromTheLastPositionToTheSpecialCards) {
    testing::CastingReading r = threeRuneReading();
    r.casting.positionCount = 12;
    for (int position = 4; position <= 12; ++position)
        r.reading.position(position).card = {position, false};
    r.casting.position(4).disabled = true;
    const ResultEntry entry = entryOf(r);
    TablePlaces places;
    for (int position = 1; position <= 12; ++position) {
        places.positions.push_back(QRect(60 * position, 127, 41, 71));
        places.labels.push_back(QStringLiteral("位置%1").arg(position));
    }
    places.meaningCard = QRect(10, 400, 41, 71);
    places.significator = QRect(60, 400, 41, 71);
    places.keyCard = QRect(110, 400, 71, 41);
    const std::vector<MapArea> areas = mapAreas(entry, numberedMeanings(), places);
    std::vector<QString> targets;
    for (const MapArea& area : areas)
        targets.push_back(area.target);
    EXPECT_EQ(targets, (std::vector<QString>{"12", "11", "10", "9", "8", "7", "6", "5", "3", "2",
                                             "1", "SCARD", "KCARD", "LCARD"}))
        << "the disabled position has no area";

    const QString page = resultPage(entry, numberedMeanings(), look, areas);
    EXPECT_TRUE(page.contains("<IMG SRC=\"結果.BMP\" BORDER=0 USEMAP=\"#COMP\"><BR>"));
    // The picture starts below the casting bar, 27 pixels down the table.
    EXPECT_TRUE(page.contains("<AREA SHAPE=\"rect\" COORDS=\"60,100,101,171\" HREF=\"#1\"  "
                              "ALT=\"位置1\r\n\r\n名5\"> "));
    // The key card's rectangle (110, 400, 71, 41) lies across, so its area is 110,373 to 181,414.
    EXPECT_TRUE(
        page.contains("COORDS=\"110,373,181,414\" HREF=\"#LCARD\"  ALT=\"鍵札\r\n\r\n名9\"> "));
    // The area for position 12 comes before the area for position 1.
    EXPECT_LT(page.indexOf("HREF=\"#12\""), page.indexOf("HREF=\"#1\" "));
    EXPECT_FALSE(page.contains("<A NAME =4>")) << "no block for the disabled position";
    // Fifteen separators of 56 dashes: twelve for the positions, one before the special cards and
    // two at the foot.
    EXPECT_EQ(page.count("<!" + QString(56, u'-') + ">"), 12 + 1 + 2)
        << "a separator for every position, disabled or not, one before the special cards and "
           "two at the foot";
}

// The page lies in the user's folder; the pictures the user has not saved there are shown
// from the folder installed with the program.
TEST(ResultPage, APictureOnlyTheShippedFolderHoldsIsShownFromThere) {
    // The user's folder holds only R12, and the shipped folder holds only L05.
    testing::ScratchProgramFolder own;
    own.writeBytes("RUNE/RUNE_R/RUNE_R12.BMP", "saved in the card editor");
    QTemporaryDir shipped;
    QDir(shipped.path()).mkpath("RUNE/RUNE_L");
    QFile(shipped.filePath("RUNE/RUNE_L/RUNE_L05.BMP")).open(QIODevice::WriteOnly);
    // The shipped folder is set with a trailing slash, as a path prefix.
    shippedFolder = shipped.path() + u'/';
    testing::CastingReading r = threeRuneReading();
    // Upright and lying across, position 1 asks for an L picture, which only the shipped folder
    // has.
    r.casting.position(1).rule = OrientationRule::Upright;
    r.casting.position(1).placement = Placement::Horizontal;

    const QString page = resultPage(entryOf(r), numberedMeanings(), look, {});
    // A picture found only in the shipped folder is linked by its file URL.
    EXPECT_TRUE(
        page.contains("<IMG SRC=\"" +
                      QUrl::fromLocalFile(shipped.filePath("RUNE/RUNE_L/RUNE_L05.BMP")).toString() +
                      "\" BORDER=0>"));
    // A picture in the user's folder is linked by a path relative to the page.
    EXPECT_TRUE(page.contains("<IMG SRC=\"RUNE/RUNE_R/RUNE_R12.BMP\""));
    // A picture in neither folder still gets a relative link.
    EXPECT_TRUE(page.contains("<IMG SRC=\"RUNE/RUNE_N/RUNE_N25.BMP\"")) << "in neither folder";
}

TEST(ResultPage, FromTheResultListItHasNoPictureAndNoMap) {
    // No map areas, as from the result list: the PICT anchor stays, with no table picture and no
    // MAP, and the page ends with </HTML> and a separator.
    const QString page = resultPage(entryOf(threeRuneReading()), numberedMeanings(), look, {});
    EXPECT_TRUE(page.contains("<A NAME =\"PICT\">"));
    EXPECT_FALSE(page.contains("結果.BMP\" BORDER"));
    EXPECT_FALSE(page.contains("<MAP"));
    EXPECT_TRUE(page.contains("<A NAME =SCARD>"));
    EXPECT_TRUE(page.endsWith("</HTML>\r\n<!" + QString(56, u'-') + ">\r\n"));
}

// Position 1 reads upright by its rule and lies across, position 2 is drawn reversed and lies
// across, and position 3 reads reversed by its rule. Each picture path follows from that, as the
// messages state.
TEST(ResultPage, EachCardShowsThePictureOfItsTurnAndPlacement) {
    testing::CastingReading r = threeRuneReading();
    r.casting.position(1).rule = OrientationRule::Upright;
    r.casting.position(1).placement = Placement::Horizontal;
    QString page = resultPage(entryOf(r), numberedMeanings(), look, {});
    EXPECT_TRUE(page.contains("<A HREF=\"#PICT\"><IMG SRC=\"RUNE/RUNE_L/RUNE_L05.BMP\" BORDER=0> "
                              "<BR></A><BR>"))
        << "upright by its rule, lying across";
    EXPECT_TRUE(page.contains("RUNE/RUNE_R/RUNE_R12.BMP")) << "drawn reversed, lying across";
    EXPECT_TRUE(page.contains("RUNE/RUNE_N/RUNE_N25.BMP")) << "reversed by its rule";
    // The count heading is blue and the turn heading red, with lower-case entities around the
    // turn.
    EXPECT_TRUE(page.contains("<FONT COLOR=BLUE>正位置カード 1枚</FONT><BR>"));
    EXPECT_TRUE(page.contains("<FONT COLOR=RED>&lt;  逆位置  &gt;</FONT><BR>"));

    // With the common meaning only a card drawn reversed where it reads as drawn shows its
    // reversed picture; no headings and no counts.
    r.casting.meaningDisplay = {MeaningArea::LowerBar, true};
    // With the common meaning only, rune 25 takes the P picture and shows "共25" in purple, with no
    // counts or turn headings.
    page = resultPage(entryOf(r), numberedMeanings(), look, {});
    EXPECT_TRUE(page.contains("RUNE/RUNE_L/RUNE_L05.BMP"));
    EXPECT_TRUE(page.contains("RUNE/RUNE_R/RUNE_R12.BMP"));
    EXPECT_TRUE(page.contains("RUNE/RUNE_P/RUNE_P25.BMP"));
    EXPECT_TRUE(page.contains("<FONT COLOR=PURPLE>\r\n共25\r\n</FONT>"));
    EXPECT_FALSE(page.contains("正位置カード"));
    EXPECT_FALSE(page.contains("&lt;  正位置  &gt;"));

    // A special card read by a rule of its own gets its picture and common meaning too.
    r.reading.significator->rule = OrientationRule::Reversed;
    // The significator is given a rule of its own.
    page = resultPage(entryOf(r), numberedMeanings(), look, {});
    // The page from the KCARD anchor on, where the significator's block begins.
    const QString significatorBlock = page.mid(page.indexOf("<A NAME =KCARD>"));
    EXPECT_TRUE(significatorBlock.contains("RUNE/RUNE_P/RUNE_P07.BMP"));
    EXPECT_TRUE(significatorBlock.contains("共7"));

    // A tarot deck takes its pictures under PICT from the deck's own set, here the lying-across
    // set.
    PageLook tarot{"x", pictureSetsOfDeck(2)};
    r.casting.deckKind = DeckKind::Tarot;
    r.casting.meaningDisplay = {MeaningArea::Panel, false};
    page = resultPage(entryOf(r), numberedMeanings(), tarot, {});
    EXPECT_TRUE(page.contains("PICT/" + tarot.pictureSets.pictureSetL + "/CARD_L05.BMP"));
}

} // namespace
} // namespace vellorin
