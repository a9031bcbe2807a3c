/*
 * Builds, once, the table describing each operation code: its list name, the lines of its
 * description, the start-button caption it sets, the coroutine that performs it, and whether it
 * waits for the user. The interpreter reads it through operationInfo, passing over entries with no
 * performer and using the waiting flag to decide whether later steps still ask for anything.
 * actionOf and operationDescription turn entries into display text, and operationCodeValue reads a
 * two-character code.
 */
#include "engine/OperationTable.h"

#include "datafiles/RecordNumbers.h"
#include "datafiles/RecordText.h"
#include "engine/Operations.h"

namespace vellorin {

namespace {

// These description lines are shared and reused by many entries below.
const QString next = QStringLiteral("実行後すぐに次の動作に移ります。");
const QString clears = QStringLiteral("画面をクリアしてから動作します。");
const QString waits = QStringLiteral("[次へ]を押すか右クリックで次ぎの動作に移ります。");
const QString afterShuffle = QStringLiteral("シャッフルより後に置いて下さい。");
const QString beforeShuffle = QStringLiteral("シャッフルより前に置いて下さい。");
const QString reserved = QStringLiteral("追加予定地");
const QString beforeOpening = QStringLiteral("この操作は　カードを開く　の前に置いて下さい。");
// These are start-button captions, and an entry sets one of them while it runs.
const QString nextCaption = QStringLiteral("次へ");
const QString shuffleCaption = QStringLiteral("シャッフルスタート");
// A caption of std::nullopt leaves the button's caption untouched when the operation starts,
// whereas this empty string replaces it.
const QString cleared = QString(""); // not null: the caption is cleared
// The operation waits for the user, or goes round again to where the user is asked.
constexpr bool asksTheUser = true;

// Each ASCII digit becomes its full-width form by offset from '0', so 12 gives "１２"; it is called
// here only with 1..10.
QString fullWidthNumber(int n) {
    QString text = QString::number(n);
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

// Pads to two digits with a leading zero: 1 gives "01" and 10 stays "10".
QString twoDigitName(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

std::array<OperationInfo, operationCodeCount> buildTable() {
    // This worked cut example is shared by codes 14 and 15 and concatenated into each one's
    // description.
    const QStringList cutLines = {
        QStringLiteral("７８枚使用、カット位置を　４０｜４１　にした場合、カードの並びを"),
        QStringLiteral("１　～　７８　を"),
        QStringLiteral("１　～　４０　と　４１　～７８　にして。"),
    };
    const QString pileAssumption = QStringLiteral(
        "この操作が呼び出された時点では、パイルの左側を天、右側を地に仮定しています。");
    // Indexed by code, each entry gives name, description lines, caption, performer and the
    // waiting flag, and trailing fields that are omitted keep their defaults.
    std::array<OperationInfo, operationCodeCount> t;
    t[0] = {" 0. 画面クリア", {"画面表示をクリアします。", next}, cleared, clearTableOperation};
    t[1] = {" 1. メッセージ表示", {"メッセージを表示します。", next}, cleared, showMessage};
    t[2] = {" 2. キャスティングの説明を表示",
            {"キャスティング説明を表示します。", next},
            cleared,
            showCastingDescription};
    // Reserved codes have no caption and no performer, so the interpreter passes over them and
    // runs nothing.
    t[3] = {" 3. " + QString(45, u'-'), {reserved}, std::nullopt};
    t[4] = {" 4. キャスティング表示（カード、ラベル、名称）",
            {"カード、ラベル、名称を表示します。", next},
            cleared,
            showCasting};
    t[5] = {" 5. キャスティング表示（カード、ラベル、ライン）",
            {"カード、ラベル、ラインを表示します。", next},
            cleared,
            showCasting};
    t[6] = {" 6. キャスティング表示（カード、名称）",
            {"カード、名称を表示します。", next},
            cleared,
            showCasting};
    t[7] = {" 7. キャスティング表示（カード、ラベル）",
            {"カード、ラベルを表示します。", next},
            cleared,
            showCasting};
    t[8] = {
        " 8. キャスティング表示（カード）", {"カードを表示します。", next}, cleared, showCasting};
    t[9] = {
        " 9. キャスティング表示（ライン）", {"ラインを表示します。", next}, cleared, showCasting};
    // Shuffles, card operations, draws and openings are marked as asking the user, so
    // laterLinesWait counts them when deciding whether a step is the final one.
    t[10] = {"10. シャッフル（自動）",
             {"プログラムで乱数を発生させてカードをシャッフルします。", clears, waits},
             shuffleCaption,
             shuffleAutomatically,
             asksTheUser};
    t[11] = {"11. シャッフル（手動）",
             {"マウスの動きで乱数を発生させてカードをシャッフルします。", clears, waits},
             shuffleCaption,
             shuffleByMouse,
             asksTheUser};
    // Unlike codes 10 and 11, this code is not marked as asking the user, and it clears the
    // caption.
    t[12] = {"12. シャッフル（内部）",
             {"プログラムで乱数を発生させてカードをシャッフルします。", "表示は行いません。", next},
             cleared,
             shuffleInternally};
    t[13] = {"13. カード操作 (カードの順番を反転する）",
             {"カードの順番を反転させます。", afterShuffle, "",
              "７８枚使用した場合、カードの並びを", "１　～　７８　を", "７８　～　１　にします。",
              "", clears, waits},
             nextCaption,
             reverseDeckOperation,
             asksTheUser};
    t[14] = {"14. カード操作 (カット位置の前後を交換）",
             QStringList{"カット位置の前後を交換します。", "繰り返し交換できます。",
                         "カードを切る動作に相当します。", ""} +
                 cutLines +
                 QStringList{"４１　～　７８　＋　１　～　４０　にします。", "", afterShuffle,
                             clears, waits},
             nextCaption, cutAndSwapOperation, asksTheUser};
    t[15] = {"15. カード操作（カット位置の前後の順番を反転）",
             QStringList{"カット位置の前後を反転します。", "繰り返し反転できます。",
                         "カードを反転しながら切る動作に相当します。", ""} +
                 cutLines +
                 QStringList{"４０　～　１　＋　７８　～　４１　にします。", "", afterShuffle,
                             clears, waits},
             nextCaption, cutAndReverseOperation, asksTheUser};
    t[16] = {"16. カード操作 予備", {reserved}, std::nullopt};
    t[17] = {"17. カード操作 予備", {reserved}, std::nullopt};
    t[18] = {"18. カード操作 (象徴札を選択)",
             {"象徴札を選択します。", clears, beforeShuffle},
             nextCaption,
             chooseSignificator,
             asksTheUser};
    t[19] = {"19. カード操作（天地を選択）",
             {"全てのカードの天地を選択します。", pileAssumption, afterShuffle, clears, waits},
             nextCaption,
             turnWholeDeck,
             asksTheUser};
    t[20] = {"20. カード操作（二つにカットして天地を選択）",
             {"カット位置を基にパイルを二つ作成して其々の天地を選択します。",
              "パイルはドラッグ＆ドロップで交換出来ます。", pileAssumption, afterShuffle, clears,
              waits},
             nextCaption,
             turnTwoPiles,
             asksTheUser};
    t[21] = {"21. カード操作（三つにカットして天地を選択）",
             {"カット位置を基にパイルを三つ作成して其々の天地を選択します。", pileAssumption,
              afterShuffle, clears, waits},
             nextCaption,
             turnThreePiles,
             asksTheUser};
    t[22] = {"22. カードの順番を初期化する",
             {"本プログラムの内部では、キャスティングが選択された時点でカードの並びを　１～７８　に"
              "初期化し、"
              "同じキャスティングで続けて複数回占った時には前回のカードの並びをクリアせずに引き継い"
              "でいます。",
              "毎回初期化（１～７８に並べ直し）したい場合に実行して下さい。"},
             cleared,
             resetDeckOrderOperation};
    t[23] = {"23. カードを引く（任意の位置を基にして等間隔）",
             {"任意の位置を基にして等間隔にカードを引きます。",
              "カードをクリックして選択、指定しなければ７を基にして等間隔にカードを引きます。", "",
              "７８枚使用、指定位置を７にして１０枚引く場合、",
              "７　１４　２１　２８　３５　４２　４９　５６　６３　７０", "を引きます。", "",
              afterShuffle, clears, waits},
             nextCaption,
             drawAtInterval,
             asksTheUser};
    t[24] = {
        "24. カードを引く（すべて任意の位置）",
        {"任意の位置のカードを選択して引きます",
         "カードをクリックして選択、選択を解除したい場合はもう一度カードをクリックして下さい。",
         "指定しない、又は必要な枚数に足りない場合は７を基にして等間隔にカードを引きます。",
         afterShuffle, clears, waits},
        nextCaption,
        drawFreely,
        asksTheUser};
    t[25] = {"25. カードを引く（乱数で選択）",
             {"引くカードを乱数で選択します。",
              "[選択]を押すと乱数でカードが選ばれます、気に入らなければもう一度押して下さい。",
              "おみくじ的に選択したい場合に使用します。",
              "指定しなければ７を基にして等間隔にカードを引きます。", afterShuffle, clears, waits},
             nextCaption,
             drawAtRandom,
             asksTheUser};
    // With std::nullopt as caption the button caption is not touched, and the performer only sets
    // moveAllowed, which the openings read.
    t[26] = {"26. カードを開く時にカードの移動を許可する",
             {"カードを開いた時にマウスでのカードの移動を許可します。",
              "カードを開いた時にカード配置を並べ替えたい場合に使用します。",
              "カードを開く（全部）又は、カードを開く（手動で一枚ずつ）より前に置いて下さい。"},
             std::nullopt,
             allowMovingCards};
    t[27] = {"27. カードを開く（自動で全部）",
             {"全部のカードを自動的に開きます。", "カードを引く　より後に置いて下さい。", waits},
             nextCaption,
             openAutomatically,
             asksTheUser};
    t[28] = {
        "28. カードを開く（手動で一枚づつ）",
        {"カードをクリックすることで開きます。", "カードを引く　より後に置いて下さい。", waits},
        nextCaption,
        openCardsByHand,
        asksTheUser};
    t[29] = {"29. " + QString(44, u'-'), {reserved}, std::nullopt};
    t[30] = {"30. 結果一覧表示", {"結果一覧表示を開きます。", next}, nextCaption, showResultList};
    t[31] = {"31. カード意味表示",
             {"カードの意味を表示します。", beforeOpening},
             nextCaption,
             showMeaningAreaOperation};
    t[32] = {
        "32. 意味札を表示", {"意味札を表示します。", beforeOpening}, nextCaption, showMeaningCard};
    t[33] = {"33. 鍵札を表示", {"鍵札を表示します。", beforeOpening}, nextCaption, showKeyCard};
    // The three jumps share jumpBack and count as asking the user, because going round reaches the
    // waiting steps again.
    t[34] = {"34. 最初に戻る", {"最初の行に戻ります。"}, cleared, jumpBack, asksTheUser};
    t[35] = {"35. 最初から２番目に戻る", {"２行目に戻ります。"}, cleared, jumpBack, asksTheUser};
    t[36] = {"36. 最初から３番目に戻る", {"３行目に戻ります。"}, cleared, jumpBack, asksTheUser};
    // The pause carries a caption but no waiting flag, so a pause alone after a step leaves that
    // step final.
    t[37] = {"37. 一時停止",
             {"一時停止します。", "[次へ]を押すか右クリックで解除されます。"},
             nextCaption,
             pauseUntilNext};
    t[38] = {"38. キャスティング終了",
             {"キャスティングの動作を終了して初期状態に戻ります。"},
             cleared,
             endCastingOperation};
    t[39] = {
        "39. 背景画像をクリア", {"背景画像をクリアします。", next}, std::nullopt, clearBackground};
    // Codes 40..49 load backgrounds numbered 1..10: code 40 names BACK01 and shows "１", and code
    // 49 names BACK10 and shows "１０".
    for (int code = 40; code <= 49; ++code) {
        const QString file = "BACK" + twoDigitName(code - 39);
        t[code] = {
            QStringLiteral("%1. 背景画像%2を表示（%3.BMP）")
                .arg(code)
                .arg(fullWidthNumber(code - 39), file),
            {QStringLiteral("PICTフォルダの%1.BMP　を背景画像として読み込みます。").arg(file),
             next},
            std::nullopt,
            showBackground};
    }
    // Codes 50..59 likewise play sounds SD01..SD10, numbered as the code minus 49.
    for (int code = 50; code <= 59; ++code) {
        const QString file = "SD" + twoDigitName(code - 49);
        t[code] = {QStringLiteral("%1. 効果音%2を再生（%3.WAV）")
                       .arg(code)
                       .arg(fullWidthNumber(code - 49), file),
                   {QStringLiteral("WAVフォルダの%1.WAV　を再生します。").arg(file), next},
                   std::nullopt,
                   playSound};
    }
    return t;
}

} // namespace

const std::array<OperationInfo, operationCodeCount>& operationTable() {
    // The table is built on the first call and kept for the program's life, and callers get a
    // reference into it.
    static const auto table = buildTable();
    return table;
}

const OperationInfo* operationInfo(Operation operation) {
    const int code = codeOf(operation);
    // An out-of-range code gives null rather than an entry.
    return code >= 0 && code < operationCodeCount ? &operationTable()[code] : nullptr;
}

// Returns everything after the first full stop, trimmed; with no full stop indexOf gives -1, so
// mid(0) returns the whole name, and a null entry gives an empty string.
QString actionOf(Operation operation) {
    const OperationInfo* info = operationInfo(operation);
    if (!info)
        return {};
    // Names begin with the code and a full stop: " 6. ", "37. ".
    return info->name.mid(info->name.indexOf(u'.') + 1).trimmed();
}

// Joins the description lines with newLine after each one, the last included, and a code out of
// range gives an empty string.
QString operationDescription(int code) {
    if (code < 0 || code >= operationCodeCount)
        return {};
    QString text;
    for (const QString& line : operationTable()[code].descriptionLines)
        text += line + newLine;
    return text;
}

// The two characters are read as a 16-bit number into a value that starts at 0, which is then
// widened to int.
int operationCodeValue(const QString& twoCharacters) {
    std::int16_t value = 0;
    readNumber(twoCharacters, value);
    return value;
}

} // namespace vellorin
