#include "engine/Instructions.h"

#include "EngineTable.h"

namespace vellorin {
namespace {

using testing::EngineTable;
using namespace Qt::StringLiterals;

struct InstructionCase {
    Instruction instruction;
    const char16_t* text;
};

// Every step the user meets, with what the line says there.
const InstructionCase instructionCases[] = {
    {{Step::PressStart}, u"下のバーのスタートを押すと占いを始めます。"},
    {{Step::StartShuffle}, u"シャッフルスタートを押すとカードを混ぜ始めます。"},
    {{Step::StopWhirl, 0, 42},
     u"カードを混ぜています。シャッフルストップかクリックで止めて下さい（あと 42 秒で自動的に止ま"
     u"ります）。"},
    {{Step::StopWhirl, 0, 0},
     u"カードを混ぜています。シャッフルストップかクリックで止めて下さい。"},
    {{Step::StirWithMouse},
     u"マウスを動かしてカードを混ぜて下さい。シャッフルストップかクリックで止まります。"},
    {{Step::ReverseDeck},
     u"「反転」のボタンを押すとカードの順番が反転します（何度でも）。次へ：この順番で次に進みます"
     u"。"},
    {{Step::CutDeck},
     u"カットする位置のカードをクリックして下さい（何度でも）。次へ：カットを終えます。"},
    {{Step::CutDeck, 1},
     u"カットする位置のカードをクリックして下さい（何度でも）。次へ：カットを終えます。"},
    {{Step::CutDeck, 2},
     u"2 回目のカットです。カットする位置のカードをクリックして下さい（何度でも）。次へ：カットを"
     u"終えます。"},
    {{Step::CutIntoPiles, 1, 2},
     u"パイルに分ける位置のカードをクリックして下さい（2 / 2）。次へ：分けずに次に進みます。"},
    {{.step = Step::TurnPiles, .canTurn = true, .canSwap = true},
     u"「天　地」をクリックするとパイルの天地が入れ替わります。パイルはドラッグして入れ替えられま"
     u"す。次へ：このまま重ねて次に進みます。"},
    {{.step = Step::TurnPiles, .canTurn = false, .canSwap = false},
     u"次へ：このまま重ねて次に進みます。"},
    {{Step::ChooseSignificator},
     u"象徴札にするカードをクリックして下さい。ルーンは番号順に伏せてあり、指すと名前が出ます。次"
     u"へ：象徴札を選ばずに進みます。"},
    {{Step::DrawAtInterval},
     u"引き始めるカードをクリックして下さい。そこから等間隔に引きます。次へ：７番目を基にして等間"
     u"隔に引きます。"},
    {{Step::DrawFreely, 0, 3},
     u"カードを 3 枚クリックして下さい（0 / 3）。次へ：７番目を基にして等間隔に引きます。"},
    {{Step::DrawFreely, 1, 3},
     u"カードを 3 枚クリックして下さい（1 / 3）。次へ：選んだカードを使わず、７番目を基にして等間"
     u"隔に引きます。"},
    {{Step::DrawFreely, 3, 3},
     u"3 枚選びました（クリックで選び直せます）。次へ：このカードを引きます。"},
    {{Step::DrawAtRandom, 0},
     u"選択を押すと乱数でカードが選ばれます。次へ：７番目を基にして等間隔に引きます。"},
    {{Step::DrawAtRandom, 1}, u"選択を押すと選び直します。次へ：選ばれたカードを引きます。"},
    {{Step::OpenCards, 1, 3},
     u"カードをクリックして一枚ずつ開いて下さい（1 / 3）。次へ：残りを全部開きます。"},
    {{.step = Step::ReadOpenCards, .last = true},
     u"全てのカードが開きました。カードを指すと意味が、ダブルクリックで逆の向きの意味が出ます。次"
     u"へ：占いを終えます。"},
    {{.step = Step::ReadOpenCards, .last = false},
     u"全てのカードが開きました。カードを指すと意味が、ダブルクリックで逆の向きの意味が出ます。次"
     u"へ：次に進みます。"},
    {{.step = Step::ReadOpenCards, .coming = u"カード意味表示"_s},
     u"全てのカードが開きました。カードを指すと意味が、ダブルクリックで逆の向きの意味が出ます。次"
     u"へ：「カード意味表示」に進みます。"},
    {{.step = Step::ReadOpenCards, .last = true, .clearsTable = true},
     u"全てのカードが開きました。カードを指すと意味が、ダブルクリックで逆の向きの意味が出ます。次"
     u"へ：占いを終えて最初の画面に戻ります。"},
    {{Step::Pause}, u"次へを押すか右クリックで先に進みます。"},
    {{.step = Step::Pause, .coming = u"キャスティング表示（カード、名称）"_s},
     u"次へを押すか右クリックで「キャスティング表示（カード、名称）」に進みます。"},
    {{.step = Step::Pause, .last = true, .clearsTable = true},
     u"占いが終わりました。結果は「結果一覧表示」で見られます。次へ：最初の画面に戻ります。"},
    {{.step = Step::Pause, .last = true, .clearsTable = false},
     u"占いが終わりました。結果は「結果一覧表示」で見られます。次へ：占いを終えます。"},
    {{Step::ReadingEnded},
     u"占いが終わりました。結果は「結果一覧表示」で見られます。もう一度占うには上のバーのキャステ"
     u"ィングを押して下さい。"},
};

TEST(InstructionText, SaysWhatToDoAndWhatNextDoesAtEveryStep) {
    for (const InstructionCase& c : instructionCases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(instructionText(c.instruction), QString::fromUtf16(c.text));
    }
}

class Instructions : public EngineTable {
protected:
    Instructions() { program.settings.showOperatingHelp = 1; }
};

// A free draw and an opening by hand, followed step by step as the user does them.
TEST_F(Instructions, FollowTheReadingFromTheChoiceToItsEnd) {
    keepCasting(1, "2428");
    choose(1);
    EXPECT_EQ(table.instructions, instructionText({Step::PressStart}));
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.instructions, instructionText({Step::DrawFreely, 0, 3}));
    click(5);
    EXPECT_EQ(table.instructions, instructionText({Step::DrawFreely, 1, 3}));
    click(6);
    click(7);
    EXPECT_EQ(table.instructions, instructionText({Step::DrawFreely, 3, 3}));
    next();
    EXPECT_EQ(table.instructions, instructionText({Step::OpenCards, 0, 3}));
    click(2);
    EXPECT_EQ(table.instructions, instructionText({Step::OpenCards, 1, 3}));
    click(1);
    click(3);
    EXPECT_EQ(table.instructions, instructionText({.step = Step::ReadOpenCards, .last = true}));
    next();
    EXPECT_EQ(table.instructions, instructionText({Step::ReadingEnded}));
    EXPECT_EQ(table.chosenCasting, 0) << "its casting button looks as the others again";
    choose(1);
    EXPECT_EQ(table.instructions, instructionText({Step::PressStart}));
}

// The shipped castings end with a pause and the end of the casting; a step that waits
// after the opening makes its next lead on.
TEST_F(Instructions, TheEndingSaysTheReadingIsDoneAndWhatNextDoes) {
    keepCasting(1, "24273738");
    choose(1);
    engine.startOrAdvance();
    settle();
    next(); // the default draw
    EXPECT_EQ(table.instructions, instructionText({.step = Step::ReadOpenCards, .last = true}))
        << "the automatic opening shows every card at once";
    next();
    EXPECT_EQ(table.instructions,
              instructionText({.step = Step::Pause, .last = true, .clearsTable = true}));

    keepCasting(2, "242710");
    choose(2);
    engine.startOrAdvance();
    settle();
    next();
    EXPECT_EQ(table.instructions,
              instructionText({.step = Step::ReadOpenCards, .coming = u"シャッフル（自動）"_s}));
}

// A pause names what its next leads to; the reserved codes that do nothing are passed over.
TEST_F(Instructions, APauseSaysWhatComesNext) {
    keepCasting(1, "3729 628");
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(
        table.instructions,
        instructionText({.step = Step::Pause, .coming = u"キャスティング表示（カード、名称）"_s}));
}

// The second cut operation of a round says it is the second, so that its line is new; a
// round begun again after a jump back counts afresh.
TEST_F(Instructions, TheSecondCutOfARoundSaysSo) {
    keepCasting(1, "12141534");
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.instructions, instructionText({Step::CutDeck, 1}));
    next();
    EXPECT_EQ(table.instructions, instructionText({Step::CutDeck, 2}));
    next();
    EXPECT_EQ(table.instructions, instructionText({Step::CutDeck, 1})) << "the next round";
}

// An opening that the end of the casting follows at once: next with cards still closed
// opens them and waits, so that the runes are seen and read; the next next ends it.
TEST_F(Instructions, AnOpeningFollowedByTheEndWaitsWithItsCardsOpen) {
    keepCasting(1, "24 82838");
    choose(1);
    engine.startOrAdvance();
    settle();
    next(); // the default draw
    click(1);
    next();
    for (int position = 1; position <= 3; ++position)
        EXPECT_TRUE(table.cards[position].shown && reading().position(position).open)
            << "position " << position;
    EXPECT_EQ(table.instructions,
              instructionText({.step = Step::ReadOpenCards, .last = true, .clearsTable = true}));
    EXPECT_EQ(engine.currentSlot(), 1);
    next();
    EXPECT_EQ(engine.currentSlot(), 0) << "the casting ended";
    EXPECT_FALSE(table.cards[1].shown);
}

TEST_F(Instructions, ARefusedCutKeepsTheLineAndACutHidesItWhileTheDeckMoves) {
    keepCasting(1, "20");
    choose(1);
    engine.startOrAdvance();
    settle();
    EXPECT_EQ(table.instructions, instructionText({Step::CutIntoPiles, 0, 1}));
    click(1); // cutting above the first card is refused
    EXPECT_EQ(table.instructions, instructionText({Step::CutIntoPiles, 0, 1}));
    click(10);
    EXPECT_EQ(table.instructions,
              instructionText({.step = Step::TurnPiles, .canTurn = true, .canSwap = true}));
}

TEST_F(Instructions, StayHiddenWhenTheSettingsAskForNone) {
    program.settings.showOperatingHelp = 0;
    keepCasting(1, "2428");
    choose(1);
    engine.startOrAdvance();
    settle();
    click(5);
    next();
    EXPECT_TRUE(table.instructions.isEmpty());
}

} // namespace
} // namespace vellorin
