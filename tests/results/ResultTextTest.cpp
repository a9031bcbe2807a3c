/*
 * Tests the plain-text result built by resultText and the line splitting done for printing.
 * Entries come from the three-rune fixture with numberedMeanings, so each meaning line can be
 * predicted from the rune number. linesOf checks that the text ends with CRLF and turns it into a
 * list of lines, which makes whole-layout comparisons possible.
 */
#include "results/ResultText.h"

#include "ResultFixtures.h"
#include "datafiles/ResultEntry.h"
#include "results/ResultOfReading.h"
#include "results/ResultPrinting.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::leaveOutSpecialCards;
using testing::numberedMeanings;
using testing::readingDate;
using testing::threeRuneReading;

// The 45-dash line that resultText puts between blocks.
const QString separator(45, u'-');

ResultEntry entryOf(const testing::CastingReading& r) {
    return resultOfReading(r.casting, r.reading, "スリールーン", readingDate);
}

// Every result ends with CRLF; splitting leaves an empty last part, which is removed.
QStringList linesOf(const QString& text) {
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

TEST(ResultText, HasTheHeaderTheCountsAndABlockForEveryCard) {
    const QStringList expected{
        "", "", "Vellorin", "", readingDate, "", "スリールーン", "", "", "使用カード枚数  24 / 25",
        "キャスティングカード枚数  3", "", "正位置カード　1枚", "逆位置カード　2枚", "", separator,
        "", "[  過去  ]", "", "名5", "", "<  正位置  >", "", "正5", "", separator, "", "[  現在  ]",
        "", "名12", "", "<  逆位置  >", "", "逆12",
        // An upright card where the position always reads reversed.
        "", separator, "", "[  未来  ]", "", "名25", "", "<  逆位置  >", "", "逆25",
        // The special cards: the heading follows the name at once.
        "", separator, "", "[  意味札  ]", "", "名3", "<  正位置  >", "", "正3", "", separator, "",
        "[  象徴札  ]", "", "名7", "<  正位置  >", "", "正7", "", separator, "", "[  鍵札  ]", "",
        "名9", "<  正位置  >", "", "正9", "", "", separator};
    // The counts line reads "24 / 25": 22 runes in the deck plus the meaning card and the
    // significator, out of a full rune set.
    EXPECT_EQ(linesOf(resultText(entryOf(threeRuneReading()), numberedMeanings())), expected);
}

TEST(ResultText, LeavesOutDisabledPositionsAndShowsCommonMeaningsWithoutHeadings) {
    testing::CastingReading r = threeRuneReading();
    // With position 2 disabled, its block goes and its reversed card leaves the counts, so one
    // card reads reversed.
    r.casting.position(2).disabled = true;
    QStringList lines = linesOf(resultText(entryOf(r), numberedMeanings()));
    EXPECT_FALSE(lines.contains("[  現在  ]"));
    EXPECT_TRUE(lines.contains("正位置カード　1枚"));
    EXPECT_TRUE(lines.contains("逆位置カード　1枚")) << "the disabled card is not counted";

    // With the common meaning, the counts and turn headings go, and each block ends with its "共"
    // line.
    r.casting.meaningDisplay = {MeaningArea::Panel, true};
    // Without special cards there is no 鍵札 block.
    leaveOutSpecialCards(r.reading);
    lines = linesOf(resultText(entryOf(r), numberedMeanings()));
    EXPECT_FALSE(lines.contains("正位置カード　1枚"));
    EXPECT_FALSE(lines.contains("<  正位置  >"));
    EXPECT_FALSE(lines.contains("<  逆位置  >"));
    const qsizetype past = lines.indexOf("[  過去  ]");
    EXPECT_EQ(lines.mid(past, 5), QStringList({"[  過去  ]", "", "名5", "", "共5"}));
    EXPECT_FALSE(lines.contains("[  鍵札  ]"));
}

// Rebuilding the deck from every rune, with no special card taken, gives 25 of 25.
TEST(ResultText, AWholeRuneSetTakenWithoutSpecialCardsIsTwentyFiveOfTwentyFive) {
    testing::CastingReading r = threeRuneReading();
    leaveOutSpecialCards(r.reading);
    r.reading.deck.clear();
    for (int rune = 1; rune <= runeCardCount; ++rune)
        r.reading.deck.push_back({rune, false});
    EXPECT_TRUE(
        linesOf(resultText(entryOf(r), numberedMeanings())).contains("使用カード枚数  25 / 25"));
}

TEST(ResultText, PrintsEveryLineThatACarriageReturnEnds) {
    // Only lines ended by CRLF print, so the trailing "三" is dropped, and an empty text prints
    // nothing.
    EXPECT_EQ(printedLines("一\r\n二\r\n\r\n三"), QStringList({"一", "二", ""}));
    EXPECT_TRUE(printedLines(QString()).isEmpty());
}

} // namespace
} // namespace vellorin
