/*
 * Tests the rune meaning files (RUNE/RUNEn.DAT) and the history files (DATA/LOGn.DAT) by saving
 * and loading them in a scratch program folder, then reading the raw bytes back and decoding them
 * as Shift_JIS to check the exact layout. Each test gets a new fixture, so the folder and the list
 * of shown messages start empty every time. The meaning tests cover the separator layout, round
 * trips, lone brackets, short files, refused versions and single-entry saves. The history tests
 * cover the ring order on save and logs that are missing or refused.
 */
#include "datafiles/HistoryFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/RecordText.h"
#include "platform/ShiftJis.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

// The folder is where every data file is written and read, and messages.shown collects each
// message text the code under test shows.
class DataFiles : public ::testing::Test {
protected:
    ScratchProgramFolder folder;
    ScriptedMessages messages;
};

// File 2 holds the upright meanings. The expected text is the version field, then for each of the
// 25 cards a CRLF, a separator line carrying the card number, a CRLF and the bracketed entry.
// Cards without a meaning are written as "[]".
TEST_F(DataFiles, MeaningFileLayoutHasSeparatorLines) {
    MeaningTables meanings;
    meanings.runeUprightMeanings[1] = "始まり";
    ASSERT_TRUE(saveMeanings(2, meanings));
    const QString text = decodeShiftJis(folder.readBytes("RUNE/RUNE2.DAT"));
    QString expected = "[1.3]";
    for (int card = 1; card <= 25; ++card)
        expected += QString("\r\n-------- %1枚目 --------\r\n[%2]")
                        .arg(card)
                        .arg(card == 1 ? "始まり" : "");
    EXPECT_EQ(text, expected + "\r\n\r\n") << "the last entry's line, then one empty line";
}

// Each card in file 4 gets a full-width tilde, a CRLF and a balanced bracket pair, and all of
// these must come back unchanged. Card 7 starts with a line break, and its CR is lost on load
// because the scanner drops a CR that directly follows an opening bracket.
TEST_F(DataFiles, MeaningsRoundTripExceptALeadingLineBreak) {
    MeaningTables meanings;
    for (int card = 1; card <= 25; ++card)
        meanings.runeCommonMeanings[card] = QString("意味%1～\r\n二行目[注]").arg(card);
    meanings.runeCommonMeanings[7] = "\r\n改行で始まる";
    // The comma operator runs the save and then reads the resulting bytes, so the result of
    // saveMeanings is discarded here.
    const QByteArray firstSave = (saveMeanings(4, meanings), folder.readBytes("RUNE/RUNE4.DAT"));

    MeaningTables loaded;
    loadMeanings(4, loaded);
    EXPECT_EQ(loaded.runeCommonMeanings[1], "意味1～\r\n二行目[注]");
    EXPECT_EQ(loaded.runeCommonMeanings[7], "\n改行で始まる");
    // Card 7's original text is put back, so the second save must give identical bytes only if
    // every other card made the round trip exactly.
    loaded.runeCommonMeanings[7] = meanings.runeCommonMeanings[7];
    saveMeanings(4, loaded);
    EXPECT_EQ(folder.readBytes("RUNE/RUNE4.DAT"), firstSave);
}

// Without escaping, the "]" in "a]b" would close card 1's field early. The test expects it to be
// written full-width so that card 2 stays in its own slot.
TEST_F(DataFiles, AMeaningWithALoneBracketLeavesTheOtherCardsInPlace) {
    MeaningTables meanings;
    meanings.runeNames[1] = "a]b";
    meanings.runeNames[2] = "c";
    saveMeanings(1, meanings);
    MeaningTables loaded;
    loadMeanings(1, loaded);
    EXPECT_EQ(loaded.runeNames[1], "a］b");
    EXPECT_EQ(loaded.runeNames[2], "c");
}

// This file holds 10 entries where 25 are expected, and its version 1.2 is accepted. Card 10 takes
// its value, while card 20, which held a value before the load, is emptied rather than kept.
TEST_F(DataFiles, ShortMeaningFileEmptiesTheRest) {
    MeaningTables meanings;
    meanings.runeReversedMeanings[20] = "前の値";
    // The text has no separator lines. This does not matter, because the scanner ignores text
    // outside brackets and reads the entries as consecutive fields.
    QString text = "[1.2]";
    for (int card = 1; card <= 10; ++card)
        text += QString("[逆%1]").arg(card);
    folder.writeShiftJis("RUNE/RUNE3.DAT", text);
    loadMeanings(3, meanings);
    EXPECT_EQ(meanings.runeReversedMeanings[10], "逆10");
    EXPECT_EQ(meanings.runeReversedMeanings[20], "");
}

// RUNE1 has version 3.0 and is refused. RUNE3 and RUNE4 do not exist in the folder. Only the
// refused file shows a message, and the table entries it would fill keep their old values.
TEST_F(DataFiles, RefusedMeaningFileKeepsTableAndOthersStillLoad) {
    MeaningTables meanings;
    meanings.runeNames[1] = "keep";
    folder.writeShiftJis("RUNE/RUNE1.DAT", "[3.0][x]");
    folder.writeShiftJis("RUNE/RUNE2.DAT", "[1.3][up]");
    for (int n = 1; n <= 4; ++n)
        loadMeanings(n, meanings);
    EXPECT_EQ(meanings.runeNames[1], "keep");
    EXPECT_EQ(meanings.runeUprightMeanings[1], "up");
    EXPECT_EQ(messages.shown,
              QStringList{"ルーンカード意味データ [ RUNE1.DAT ] のバージョンが違います。"});
}

// The file is read afresh: a card's entry changed by hand since the start is kept.
TEST_F(DataFiles, SavingOneEntryKeepsWhatTheFileHoldsForTheOtherCards) {
    folder.writeShiftJis("RUNE/RUNE3.DAT", "[1.3][逆1][逆2]");
    MeaningTables meanings;
    // At the start, the table's value for card 2 differs from the file's. After the save, the
    // file's value must win.
    meanings.runeReversedMeanings[2] = "起動時の値";
    // File 3 holds only two entries, so saving card 7 extends the file while the cards in between
    // are left empty.
    ASSERT_TRUE(saveMeaningEntry(3, 7, "新しい\r\n逆位置", meanings));
    MeaningTables loaded;
    loadMeanings(3, loaded);
    EXPECT_EQ(loaded.runeReversedMeanings[2], "逆2");
    EXPECT_EQ(loaded.runeReversedMeanings[7], "新しい\r\n逆位置");
    // The save also fills the passed table from what the file holds, so the table in memory equals
    // the one reloaded from disk.
    EXPECT_EQ(meanings.runeReversedMeanings, loaded.runeReversedMeanings) << "read back";

    // RUNE1 does not exist in the folder, and card 25 is the last card index.
    ASSERT_TRUE(saveMeaningEntry(1, 25, "ブランク", meanings)) << "a missing file is made";
    loadMeanings(1, loaded);
    EXPECT_EQ(loaded.runeNames[25], "ブランク");
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Writing the table over a file the program cannot read would lose what the file holds.
TEST_F(DataFiles, AnEntryIsNotSavedOverAFileThatCannotBeRead) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Two kinds of file count as unreadable: a version that is refused, and a file one byte larger
    // than largestDataFileSize.
    const Case cases[] = {
        {"another version", "[3.0][x]"},
        {"too large", QByteArray(largestDataFileSize + 1, 'x')},
    };
    for (const Case& c : cases) {
        folder.writeBytes("RUNE/RUNE2.DAT", c.bytes);
        // The messages are cleared so that each case is checked against only what it showed.
        messages.shown.clear();
        MeaningTables meanings;
        EXPECT_FALSE(saveMeaningEntry(2, 1, "正1", meanings)) << c.what;
        // A refused save must leave the file's bytes untouched and leave the table unchanged.
        EXPECT_EQ(folder.readBytes("RUNE/RUNE2.DAT"), c.bytes) << c.what;
        EXPECT_EQ(meanings.runeUprightMeanings[1], "") << c.what;
        // The check uses contains rather than an exact list, so other messages shown alongside
        // this one do not fail the case.
        EXPECT_TRUE(messages.shown.contains("RUNE2.DAT を読み込めないため、保存しませんでした。"))
            << c.what;
    }
}

// With historyNewest at 3, LOG0 receives slot 3, LOG1 to LOG7 receive slots 4 to 10, and LOG8 to
// LOG10 wrap round to slots 0 to 2. Each file wraps its record in a single bracket pair after the
// version and ends with CRLF, even though the record itself contains brackets and a CRLF.
TEST_F(DataFiles, HistoryIsWrittenNewestFirstThenOldestOnwards) {
    HistoryRing history;
    for (int slot = 0; slot < 11; ++slot)
        history.historyRecords[slot] = QString("[日付][結果%1]\r\n[0]").arg(slot);
    history.historyNewest = 3;
    ASSERT_TRUE(saveHistory(history));
    const int expectedSlot[11] = {3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2};
    for (int file = 0; file < 11; ++file) {
        const QString text = decodeShiftJis(folder.readBytes(QString("DATA/LOG%1.DAT").arg(file)));
        EXPECT_EQ(text, QString("[1.3][[日付][結果%1]\r\n[0]]\r\n").arg(expectedSlot[file]))
            << file;
    }

    // Loading file n fills slot n of a fresh ring, so after the reload slot 0 holds the record
    // that was newest when saved.
    HistoryRing restored;
    for (int file = 0; file < 11; ++file)
        EXPECT_TRUE(loadHistoryFile(file, restored));
    EXPECT_EQ(restored.historyRecords[0], history.historyRecords[3]);
    EXPECT_EQ(restored.historyRecords[10], history.historyRecords[2]);
}

// LOG1 is missing, LOG2 has the refused version 0.9, and LOG3 holds a nested pair followed by a
// stray "]". The stray bracket only adds an empty field after the record.
TEST_F(DataFiles, HistoryFilesThatAreMissingOrRefused) {
    HistoryRing history;
    folder.writeShiftJis("DATA/LOG2.DAT", "[0.9][x]");
    folder.writeShiftJis("DATA/LOG3.DAT", "[1.3][[a]b]]");
    EXPECT_FALSE(loadHistoryFile(1, history));
    EXPECT_FALSE(loadHistoryFile(2, history));
    EXPECT_TRUE(loadHistoryFile(3, history));
    // Slot 2 of the fresh ring stays empty because its file was refused.
    EXPECT_EQ(history.historyRecords[2], "");
    EXPECT_EQ(history.historyRecords[3], "[a]b");
    // A missing log returns false without any message. Only the refused version is reported.
    EXPECT_EQ(messages.shown, QStringList{"ログデータ [ LOG2.DAT ] のバージョンが違います。"});
}

// Half-width katakana in pairs ("ﾍ｢" is CD A2) are also well-formed UTF-8: a record of
// them, as the program writes it, still reads as Shift_JIS.
TEST_F(DataFiles, ARecordOfHalfWidthKatakanaReadsBackWithoutAWord) {
    HistoryRing history;
    history.historyRecords[0] = QStringLiteral("l2.ﾍ｢");
    ASSERT_TRUE(saveHistory(history));
    // The raw bytes are asserted first, so the reload below starts from exactly what the save
    // wrote.
    ASSERT_EQ(folder.readBytes("DATA/LOG0.DAT"), QByteArray("[1.3][l2.\xcd\xa2]\r\n"));
    HistoryRing restored;
    ASSERT_TRUE(loadHistoryFile(0, restored));
    EXPECT_EQ(restored.historyRecords[0], history.historyRecords[0]);
    // An empty message list shows that the file was not reported when it was read back.
    EXPECT_EQ(messages.shown, QStringList());
}

} // namespace
} // namespace vellorin
