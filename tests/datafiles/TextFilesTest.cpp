/*
 * Tests the Shift_JIS codec, reading and writing of text files with the messages they show, the
 * backup of a refused file before it is overwritten, file lookup that ignores letter case, and
 * fileExists.
 */
#include "datafiles/RecordText.h"
#include "platform/ProgramFolder.h"
#include "platform/ShiftJis.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

TEST(ShiftJis, RoundTripsJapaneseText) {
    // The text mixes katakana, the full-width tilde, full-width letters, a circled digit, a
    // backslash, an ASCII tilde, brackets, a CRLF and half-width katakana, and all of these must
    // survive encoding and decoding.
    const QString text = "ルーン占い～ＡＢＣ①\\~[表示]\r\n半角ｶﾀｶﾅ";
    const QByteArray bytes = encodeShiftJis(text);
    EXPECT_EQ(bytes.left(2), QByteArray("\x83\x8B"));    // ル
    EXPECT_TRUE(bytes.contains(QByteArray("\x81\x60"))); // full-width tilde
    EXPECT_EQ(decodeShiftJis(bytes), text);
}

TEST(ShiftJis, InvalidBytesBecomeSubstitutionCharacters) {
    // A lone lead byte in the middle and one cut off at the end.
    const QString decoded = decodeShiftJis(QByteArray("a\x81\x20"
                                                      "b\x83",
                                                      5));
    EXPECT_EQ(decoded, QString("a\uFFFD b\uFFFD"));
}

TEST(ShiftJis, UnrepresentableCharactersBecomeQuestionMarks) {
    // The emoji is two UTF-16 units but becomes a single "?".
    EXPECT_EQ(encodeShiftJis("a\u00E9\U0001F600b"), QByteArray("a??b"));
}

TEST(TextFiles, WritesShiftJisWithFinalLineBreak) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    ASSERT_TRUE(writeTextFile("[1.3][占い]", folder.path("DATA/x.DAT")));
    // writeTextFile appends CRLF, and readTextFile returns the decoded text including that CRLF.
    EXPECT_EQ(folder.readBytes("DATA/x.DAT"), encodeShiftJis("[1.3][占い]\r\n"));
    EXPECT_EQ(readTextFile(folder.path("DATA/x.DAT")), "[1.3][占い]\r\n");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(TextFiles, MissingOrEmptyFileReadsEmptyWithoutMessage) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    folder.writeBytes("DATA/empty.DAT", {});
    EXPECT_TRUE(readTextFile(folder.path("DATA/none.DAT")).isEmpty());
    EXPECT_TRUE(readTextFile(folder.path("DATA/empty.DAT")).isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The message gives the full path and the error code with its explanation, separated by CRLF.
TEST(TextFiles, WriteIntoMissingFolderNamesTheFileAndTheErrorNumber) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    EXPECT_FALSE(writeTextFile("[1.3]", folder.path("NOWHERE/x.DAT")));
    EXPECT_EQ(messages.shown,
              QStringList{"ファイル書込みエラー\r\n" + folder.path("NOWHERE/x.DAT") +
                          "\r\nERROR CODE = 2（フォルダがありません）"});
}

TEST(TextFiles, FailedWriteLeavesOldFileIntact) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    folder.writeBytes("DATA/x.DAT", "[1.3][old]\r\n");
    QFile::setPermissions(folder.path("DATA/x.DAT"), QFile::ReadOwner);
    // An account that can open a read-only file for writing would make this test meaningless, so
    // the test is skipped.
    if (QFile(folder.path("DATA/x.DAT")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_FALSE(writeTextFile("[1.3][new]", folder.path("DATA/x.DAT")));
    EXPECT_EQ(folder.readBytes("DATA/x.DAT"), "[1.3][old]\r\n");
    // The old bytes stay in place and exactly one message is shown.
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST(TextFiles, UnreadableFileIsReported) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    // A folder where a file is expected cannot be read as a file.
    QDir(folder.path("DATA")).mkdir("LOG0.DAT");
    EXPECT_TRUE(readTextFile(folder.path("DATA/LOG0.DAT")).isEmpty());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("ファイル読込みエラー"));
}

TEST(TextFiles, RefusedFileIsBackedUpBeforeFirstOverwrite) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    folder.writeBytes("DATA/x.DAT", "[9.9][precious]");
    // The second argument is the message text shown for a refused version, and the status marks
    // the file as Refused.
    const RecordFile file = readRecordFile(folder.path("DATA/x.DAT"), "other version");
    EXPECT_EQ(file.status, RecordFile::Status::Refused);
    EXPECT_EQ(messages.shown, QStringList{"other version"});

    ASSERT_TRUE(writeTextFile("[1.3][new]", folder.path("DATA/x.DAT")));
    // The first write after the refusal keeps the refused bytes in x.DAT.bak. The second write
    // makes no further backup.
    EXPECT_EQ(folder.readBytes("DATA/x.DAT.bak"), "[9.9][precious]");
    ASSERT_TRUE(writeTextFile("[1.3][newer]", folder.path("DATA/x.DAT")));
    EXPECT_FALSE(QFile::exists(folder.path("DATA/x.DAT.bak2")));
}

TEST(TextFiles, LookUpIgnoresLetterCase) {
    ScratchProgramFolder folder;
    QDir(folder.path("")).rename("DATA", "data");
    folder.writeBytes("data/rune.dat", "[1.3]");
    // An existing file is found under its real case. A missing file in an existing folder takes
    // the folder's real name with the file name as given. A folder that does not exist keeps the
    // name as given.
    EXPECT_EQ(programFile("DATA/Rune.DAT"), folder.path("data/rune.dat"));
    EXPECT_EQ(programFile("DATA/SP1.DAT"), folder.path("data/SP1.DAT"));
    EXPECT_EQ(programFile("WAV/EF01.WAV"), folder.path("WAV/EF01.WAV"));
}

TEST(TextFiles, FileExistsOnlyForReadableFiles) {
    ScratchProgramFolder folder;
    folder.writeBytes("DATA/SP1.DAT", "[1.3]");
    EXPECT_TRUE(fileExists(folder.path("DATA/SP1.DAT")));
    EXPECT_FALSE(fileExists(folder.path("DATA/SP2.DAT")));
    // A folder does not count as an existing file.
    EXPECT_FALSE(fileExists(folder.path("DATA")));
}

} // namespace
} // namespace vellorin
