/*
 * Checks descriptionTemplate, which renders a Casting and its name as text with CRLF line ends: a
 * header with the deck counts, a block for each enabled position with its placement and reading
 * rule, and then the operations by name. The expected text is built line by line, joined with
 * CRLF, and closed with one more CRLF.
 */
#include "editors/DescriptionTemplate.h"

#include "datafiles/Casting.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Three rune positions, the second disabled, and a deck of twelve cards: the counts and one
// block for each of positions 1 and 3, then the operations by name without their numbers.
TEST(DescriptionTemplate, OutlinesTheEnabledPositionsAndTheOperations) {
    Casting casting;
    casting.deckKind = DeckKind::Rune;
    casting.positionCount = 3;
    for (int card = 1; card <= 12; ++card)
        casting.cardSet.push_back(card);
    casting.position(1).label = "過去";
    casting.position(2).label = "現在";
    casting.position(2).disabled = true;
    casting.position(3).label = "未来";
    casting.position(3).placement = Placement::Horizontal;
    casting.position(3).rule = OrientationRule::Reversed;
    casting.operations = {Operation::ShowMessage, Operation::FirstBackground};

    // Rows of 45 dashes separate the blocks, and a row of 46 asterisks closes the operations
    // section.
    const QString dashes(45, u'-');
    const QStringList expected = {
        " ",
        "",
        "[ 三つのルーン ]",
        "使用カード枚数  12 / 25",
        "キャスティングカード枚数  3",
        "",
        "",
        dashes,
        "",
        "[  過去  ]",
        "",
        "縦置",
        "正逆を区別してリーディング",
        "意味",
        "",
        "",
        dashes,
        "",
        "[  未来  ]",
        "",
        "横置",
        "逆位置としてリーディング",
        "意味",
        "",
        "",
        dashes,
        "",
        "****************** 動作説明 ******************",
        "",
        "最初",
        "",
        "メッセージ表示",
        "",
        "背景画像１を表示（BACK01.BMP）",
        "",
        QString(46, u'*'),
        "",
    };
    EXPECT_EQ(descriptionTemplate(casting, "三つのルーン"), expected.join("\r\n") + "\r\n");
}

TEST(DescriptionTemplate, ATarotDeckCountsSeventyEightAndAnUprightRuleIsSaid) {
    Casting casting;
    casting.deckKind = DeckKind::Tarot;
    casting.positionCount = 1;
    casting.cardSet = {1, 2};
    casting.position(1).rule = OrientationRule::Upright;
    const QString text = descriptionTemplate(casting, "");
    // A Tarot deck counts its chosen cards out of 78, where the rune deck above counts out of 25.
    EXPECT_TRUE(text.contains("\r\n使用カード枚数  2 / 78\r\n"));
    EXPECT_TRUE(text.contains("\r\n正位置としてリーディング\r\n"));
    // With no operations, 最初 is followed by one blank line and then directly by the closing row of
    // asterisks.
    EXPECT_TRUE(text.contains("\r\n最初\r\n\r\n" + QString(46, u'*'))) << "no operations";
}

} // namespace
} // namespace vellorin
