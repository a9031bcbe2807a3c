/*
 * Builds the one-line instruction shown at each step where a reading waits for the user.
 * instructionText picks a sentence by step, filling in counts and the coming operation. goingOn
 * takes last, clearsTable and coming from the run, and instruct shows the text only when
 * showOperatingHelp is exactly 1.
 */
#include "engine/Instructions.h"

#include "engine/CastingRun.h"
#include "engine/OperationTable.h"
#include "engine/TableView.h"

namespace vellorin {

namespace {

// The draws fall back on the interval walk from the seventh card.
const QString defaultDraw = QStringLiteral("７番目を基にして等間隔に引きます。");

// A count of zero or less drops the countdown and only closes the sentence; 5 appends a note that
// it stops by itself in 5 seconds.
QString whirlText(int secondsLeft) {
    const QString stop =
        QStringLiteral("カードを混ぜています。シャッフルストップかクリックで止めて下さい");
    if (secondsLeft <= 0)
        return stop + QStringLiteral("。");
    return stop + QStringLiteral("（あと %1 秒で自動的に止まります）。").arg(secondsLeft);
}

// The turn and swap hints appear only when offered; the sentence about going on with the piles as
// they are always ends the line.
QString turnPilesText(const Instruction& i) {
    QString text;
    if (i.canTurn)
        text += QStringLiteral("「天　地」をクリックするとパイルの天地が入れ替わります。");
    if (i.canSwap)
        text += QStringLiteral("パイルはドラッグして入れ替えられます。");
    return text + QStringLiteral("次へ：このまま重ねて次に進みます。");
}

// What next does when it goes on from the step.
QString goingOnText(const Instruction& i) {
    // At the last step the text depends on whether the table is cleared. Otherwise an empty coming
    // gives a generic sentence instead of naming the operation.
    if (i.last)
        return i.clearsTable ? QStringLiteral("最初の画面に戻ります。")
                             : QStringLiteral("占いを終えます。");
    if (i.coming.isEmpty())
        return QStringLiteral("次に進みます。");
    return QStringLiteral("「%1」に進みます。").arg(i.coming);
}

// Once done reaches total the picks are complete. Before that, zero picks and some picks get
// different wording for the interval draw that next falls back on.
QString drawFreelyText(const Instruction& i) {
    if (i.done >= i.total)
        return QStringLiteral(
                   "%1 枚選びました（クリックで選び直せます）。次へ：このカードを引きます。")
            .arg(i.total);
    const QString ask =
        QStringLiteral("カードを %1 枚クリックして下さい（%2 / %1）。").arg(i.total).arg(i.done);
    if (i.done == 0)
        return ask + QStringLiteral("次へ：") + defaultDraw;
    return ask + QStringLiteral("次へ：選んだカードを使わず、") + defaultDraw;
}

} // namespace

QString instructionText(const Instruction& i) {
    switch (i.step) {
    case Step::PressStart:
        return QStringLiteral("下のバーのスタートを押すと占いを始めます。");
    case Step::StartShuffle:
        return QStringLiteral("シャッフルスタートを押すとカードを混ぜ始めます。");
    case Step::StopWhirl:
        return whirlText(i.total);
    case Step::StirWithMouse:
        return QStringLiteral(
            "マウスを動かしてカードを混ぜて下さい。シャッフルストップかクリックで止まります。");
    case Step::ReverseDeck:
        return QStringLiteral("「反転」のボタンを押すとカードの順番が反転します（何度でも）。"
                              "次へ：この順番で次に進みます。");
    case Step::CutDeck:
        // The turn count is named only from the second cut on: done 2 prefixes a sentence about
        // the 2nd cut.
        return (i.done >= 2 ? QStringLiteral("%1 回目のカットです。").arg(i.done) : QString()) +
               QStringLiteral("カットする位置のカードをクリックして下さい（何度でも）。"
                              "次へ：カットを終えます。");
    case Step::CutIntoPiles:
        // done is the number of cuts already made, so done 0 with total 3 reads 1 / 3.
        return QStringLiteral("パイルに分ける位置のカードをクリックして下さい（%1 / %2）。"
                              "次へ：分けずに次に進みます。")
            .arg(i.done + 1)
            .arg(i.total);
    case Step::TurnPiles:
        return turnPilesText(i);
    case Step::ChooseSignificator:
        return QStringLiteral("象徴札にするカードをクリックして下さい。ルーンは番号順に伏せてあり、"
                              "指すと名前が出ます。次へ：象徴札を選ばずに進みます。");
    case Step::DrawAtInterval:
        return QStringLiteral("引き始めるカードをクリックして下さい。そこから等間隔に引きます。"
                              "次へ：") +
               defaultDraw;
    case Step::DrawFreely:
        return drawFreelyText(i);
    case Step::DrawAtRandom:
        // done above 0 means a set was already chosen, so select chooses again and next draws it.
        return i.done > 0
                   ? QStringLiteral("選択を押すと選び直します。次へ：選ばれたカードを引きます。")
                   : QStringLiteral("選択を押すと乱数でカードが選ばれます。次へ：") + defaultDraw;
    case Step::OpenCards:
        return QStringLiteral("カードをクリックして一枚ずつ開いて下さい（%1 / %2）。"
                              "次へ：残りを全部開きます。")
            .arg(i.done)
            .arg(i.total);
    case Step::ReadOpenCards:
        return QStringLiteral("全てのカードが開きました。カードを指すと意味が、ダブルクリックで"
                              "逆の向きの意味が出ます。次へ：") +
               (i.last && i.clearsTable ? QStringLiteral("占いを終えて最初の画面に戻ります。")
                                        : goingOnText(i));
    case Step::Pause:
        // The final pause adds the goingOnText, which then takes its last branch.
        if (i.last)
            return QStringLiteral(
                       "占いが終わりました。結果は「結果一覧表示」で見られます。次へ：") +
                   goingOnText(i);
        if (i.coming.isEmpty())
            return QStringLiteral("次へを押すか右クリックで先に進みます。");
        return QStringLiteral("次へを押すか右クリックで「%1」に進みます。").arg(i.coming);
    case Step::ReadingEnded:
        return QStringLiteral("占いが終わりました。結果は「結果一覧表示」で見られます。"
                              "もう一度占うには上のバーのキャスティングを押して下さい。");
    }
    // Reached only for a value outside the listed steps.
    return QString();
}

Instruction goingOn(CastingRun& run, Step step) {
    // Empty when no operation follows, which goingOnText turns into its generic wording.
    const std::optional<Operation> coming = run.comingOperation();
    return {.step = step,
            .last = run.finalStep(),
            .clearsTable = run.castingEndsNext(),
            .coming = coming ? actionOf(*coming) : QString()};
}

void instruct(CastingRun& run, const Instruction& instruction) {
    if (run.settings().showOperatingHelp == 1)
        run.table().showInstructions(instructionText(instruction));
}

} // namespace vellorin
