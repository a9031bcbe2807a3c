// What the data files survive: a full disk, a read-only folder, files in another encoding,
// files far too large, and files cut short.
#include "datafiles/CastingFile.h"
#include "datafiles/HistoryFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/RecordText.h"
#include "datafiles/SettingsFile.h"
#include "platform/ProgramFolder.h"
#include "platform/ShiftJis.h"
#include "support/OwnFileSystem.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::OwnFileSystem;
using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

// Fills every slot from 1 to castingSlotCount with the prefix and its number, so settings built
// with different prefixes always differ from those on disk.
SettingsRecord namedSettings(const QString& prefix) {
    SettingsRecord settings;
    for (int slot = 1; slot <= castingSlotCount; ++slot)
        settings.castingNames[slot] = prefix + QString::number(slot);
    settings.saveHistory = 1;
    return settings;
}

// Fills slots 0 to count - 1 and makes the last one newest, so a count of 11 gives a full ring
// with historyNewest at 10.
HistoryRing ringOf(const QString& prefix, int count) {
    HistoryRing ring;
    for (int i = 0; i < count; ++i)
        ring.historyRecords[i] = QStringLiteral("[日付][%1%2]\r\n[0]").arg(prefix).arg(i);
    ring.historyNewest = static_cast<std::int16_t>(count - 1);
    return ring;
}

// Yields an empty array when the file cannot be opened, so a missing file equals only an empty
// one.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Staged files, journals and backups such as Rune.DAT.bak; any of them left after a refused write
// fails the test.
QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({"*.new", "*.journal", "*.DAT.*"}, QDir::Files);
}

// A program folder with the settings and a full history, as the program leaves it.
class FilledFolder {
public:
    // The quiet messages live only for this constructor, so the two setup saves add nothing to
    // what a test later counts.
    FilledFolder() {
        ScriptedMessages quiet;
        saveSettings(namedSettings(QStringLiteral("占い")));
        saveHistory(ringOf(QStringLiteral("前回"), 11));
    }
    // Constructed before the constructor body runs, so both setup saves go into this scratch
    // folder.
    ScratchProgramFolder folder;
};

// Every write that the disk refuses keeps the file it was to replace and names it.
void expectEveryWriteRefusedAndNothingLost(int errorCode) {
    // Declared before the writes so it records both refusals.
    ScriptedMessages messages;
    const QString data = programFolder + QStringLiteral("DATA/");
    // Snapshot of every data file, to be compared after the writes fail.
    QMap<QString, QByteArray> before;
    for (const QString& name : QDir(data).entryList(QDir::Files))
        before[name] = bytesOf(data + name);

    // The new prefix makes these settings differ from the saved ones, so a write is really
    // attempted.
    EXPECT_FALSE(saveSettings(namedSettings(QStringLiteral("新しい"))));
    HistoryRing ring = ringOf(QStringLiteral("前回"), 11);
    ring.historyRecords[0] = QStringLiteral("[日付][今回]\r\n[0]");
    // Moving the newest slot from 10 to 0 changes which record each LOG file holds, so the save
    // has to touch all eleven files, as the loop at the end expects.
    ring.historyNewest = 0;
    EXPECT_FALSE(saveHistory(ring));

    // Each file must still hold exactly the bytes it had before.
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        EXPECT_EQ(bytesOf(data + file.key()), file.value()) << file.key().toStdString();
    EXPECT_EQ(leftovers(data), QStringList{}) << "no staged file or journal stays behind";
    const QString code = QStringLiteral("ERROR CODE = %1").arg(errorCode);
    // ASSERT stops here when the count differs, before shown[1] is read.
    ASSERT_EQ(messages.shown.size(), 2) << messages.shown.join("\n").toStdString();
    // The settings message names Rune.DAT and the error code; ENOSPC adds the disk-space text, any
    // other code the read-only text.
    EXPECT_EQ(messages.shown[0], QStringLiteral("ファイル書込みエラー\r\n") + data +
                                     "Rune.DAT\r\n" + code +
                                     (errorCode == ENOSPC ? "（ディスクの空き容量が足りません）"
                                                          : "（読み取り専用の場所です）"));
    // The history's every changed file is named in its one message.
    for (int file = 0; file < 11; ++file)
        EXPECT_TRUE(messages.shown[1].contains(data + QStringLiteral("LOG%1.DAT\r\n").arg(file)))
            << file;
}

TEST(FileSafety, AFullDiskKeepsTheSettingsAndTheHistory) {
    FilledFolder filled;
    // The steps below run only where this returns false, and there programFolder is pointed at the
    // folder on that file system.
    if (testing::runAsChildOnOwnFileSystem(filled.folder.path(""), 128, OwnFileSystem::Writable))
        return;
    programFolder = testing::ownFileSystemFolder();
    // Fills the file system first so every later write finds no space.
    testing::fillFileSystem(programFolder);
    expectEveryWriteRefusedAndNothingLost(ENOSPC);
}

TEST(FileSafety, AReadOnlyFolderKeepsTheSettingsAndTheHistory) {
    FilledFolder filled;
    // Nothing is filled: on a read-only file system every write fails with EROFS instead.
    if (testing::runAsChildOnOwnFileSystem(filled.folder.path(""), 128, OwnFileSystem::ReadOnly))
        return;
    programFolder = testing::ownFileSystemFolder();
    expectEveryWriteRefusedAndNothingLost(EROFS);
}

TEST(FileSafety, ACopyOntoAFullDiskLeavesTheTargetAsItWasAndSaysSo) {
    ScratchProgramFolder folder;
    // A long source file, so its copy cannot fit in the space left once the disk is filled.
    folder.writeShiftJis("DATA/SP3.DAT", "[1.3][三枚引き][" + QString(4000, u'札') + "]");
    folder.writeShiftJis("DATA/SP40.DAT", "[1.3][元の札]");
    if (testing::runAsChildOnOwnFileSystem(folder.path(""), 128, OwnFileSystem::Writable))
        return;
    programFolder = testing::ownFileSystemFolder();
    testing::fillFileSystem(programFolder);
    const QByteArray before = bytesOf(programFolder + "DATA/SP40.DAT");
    ScriptedMessages messages;

    // Copying slot 3 onto slot 40 must fail, leave SP40.DAT byte for byte as it was and stage
    // nothing.
    EXPECT_FALSE(copyCastingFile(3, 40));
    EXPECT_EQ(bytesOf(programFolder + "DATA/SP40.DAT"), before);
    EXPECT_EQ(leftovers(programFolder + "DATA/"), QStringList{});
    ASSERT_EQ(messages.shown.size(), 1);
    // Only the start is checked; the message names the target file and its code.
    EXPECT_TRUE(messages.shown[0].startsWith("ファイル書込みエラー\r\n" + programFolder +
                                             "DATA/SP40.DAT\r\nERROR CODE = 28"))
        << messages.shown[0].toStdString();
}

TEST(FileSafety, SettingsInAnotherEncodingAreKeptBeforeTheyAreRewritten) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    // UTF-8 bytes that Shift_JIS cannot fully decode.
    const QByteArray utf8 = QStringLiteral("[1.3][ルーン占い][三枚引き]").toUtf8();
    folder.writeBytes("DATA/Rune.DAT", utf8);
    SettingsRecord settings;
    // Loading still succeeds, but one message names the file and says it will be kept as
    // Rune.DAT.bak before it is overwritten.
    EXPECT_TRUE(loadSettings(settings)) << "what can be read is read";
    EXPECT_EQ(messages.shown,
              QStringList{"[ DATA/Rune.DAT ] には Shift_JIS の文字として読めない部分があります。"
                          "\r\n元のファイルは上書きされる前に Rune.DAT.bak として残します。"});

    ASSERT_TRUE(saveSettings(settings));
    // The first save after such a load keeps the original bytes as the backup and writes the new
    // file in Shift_JIS.
    EXPECT_EQ(folder.readBytes("DATA/Rune.DAT.bak"), utf8);
    EXPECT_TRUE(decodeShiftJisChecked(folder.readBytes("DATA/Rune.DAT")).wasShiftJis);
}

TEST(FileSafety, TheProgramsOwnFilesReadWithoutAWord) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    MeaningTables meanings;
    // Half-width katakana, symbols, a line break and brackets, to show that text the program
    // writes reads back with no message.
    for (int card = 1; card <= 25; ++card)
        meanings.runeCommonMeanings[card] = QStringLiteral("ｶﾀｶﾅ・漢字・①～\r\n[注]");
    ASSERT_TRUE(saveMeanings(4, meanings));
    ASSERT_TRUE(saveSettings(namedSettings(QStringLiteral("ルーン"))));
    MeaningTables loaded;
    loadMeanings(4, loaded);
    SettingsRecord settings;
    loadSettings(settings);
    EXPECT_EQ(messages.shown, QStringList{});
}

TEST(FileSafety, AFileFarTooLargeIsRefusedByNameAndKept) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    QByteArray huge = "[1.3]";
    // Two MiB of letters plus brackets, well past the 1048576-byte limit named in the message.
    huge += "[" + QByteArray(2 * 1024 * 1024, 'a') + "]";
    folder.writeBytes("RUNE/RUNE2.DAT", huge);
    MeaningTables meanings;
    meanings.runeUprightMeanings[1] = QStringLiteral("前の意味");
    // The refused file leaves the meaning already in memory untouched.
    loadMeanings(2, meanings);
    EXPECT_EQ(meanings.runeUprightMeanings[1], "前の意味");
    ASSERT_EQ(messages.shown.size(), 1);
    // The message gives the file's real size, taken from huge.size().
    EXPECT_EQ(messages.shown[0],
              QStringLiteral("[ RUNE/RUNE2.DAT ] は %1 バイトあり、読み込める大きさ（1048576 "
                             "バイト）を超えているため読み込みませんでした。\r\n元のファイルは上書"
                             "きされる前に RUNE2.DAT.bak として残します。")
                  .arg(huge.size()));

    // Saving afterwards keeps the refused original as RUNE2.DAT.bak.
    ASSERT_TRUE(saveMeanings(2, meanings));
    EXPECT_EQ(folder.readBytes("RUNE/RUNE2.DAT.bak"), huge);
}

// The program writes no data file that it would refuse to read.
TEST(FileSafety, WhatIsTooLargeToReadIsNotWritten) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    SettingsRecord settings = namedSettings(QStringLiteral("占い"));
    ASSERT_TRUE(saveSettings(settings));
    const QByteArray saved = folder.readBytes("DATA/Rune.DAT");
    // Each kanji takes two bytes in Shift_JIS, so 600 × 1024 × 2 = 1228800 bytes, over the 1048576
    // limit; the save is refused and the old file kept.
    settings.castingNames[1] = QString(600 * 1024, u'占');
    EXPECT_FALSE(saveSettings(settings));
    EXPECT_EQ(folder.readBytes("DATA/Rune.DAT"), saved);
    EXPECT_EQ(messages.shown,
              QStringList{"ファイル書込みエラー\r\n" + folder.path("DATA/Rune.DAT") +
                          "\r\nERROR CODE = 27（データファイルとしては大きすぎます）"});

    // A history record carries a casting's name and labels, from two files of their own.
    messages.shown.clear();
    HistoryRing ring;
    // 1000 × 1024 kanji come to 2048000 bytes, yet this record saves and loads with no message, so
    // a LOG file is allowed more than the settings file.
    ring.historyRecords[0] = QString(1000 * 1024, u'占');
    ASSERT_TRUE(saveHistory(ring));
    HistoryRing loaded;
    loadHistory(loaded);
    EXPECT_EQ(loaded.historyRecords[0], ring.historyRecords[0]);
    EXPECT_EQ(messages.shown, QStringList{});
}

TEST(FileSafety, AHistoryFileCutShortOrOfRandomBytesIsNamedAndKept) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    // Text whose last brackets never close.
    const QByteArray cutShort = encodeShiftJis("[1.3][[日付][三枚引き]\r\n[0");
    // The length is given so every byte of the literal is kept, not only those before a zero byte.
    const QByteArray randomBytes("\x9a\x00\xff\x13\xfe\x81\x7f[\x80]", 10);
    folder.writeBytes("DATA/LOG0.DAT", cutShort);
    folder.writeBytes("DATA/LOG4.DAT", randomBytes);
    HistoryRing ring;
    loadHistory(ring);
    // Neither unreadable file fills its slot; each is named in its own version message.
    EXPECT_EQ(ring.historyRecords[0], "");
    EXPECT_EQ(ring.historyRecords[4], "");
    EXPECT_EQ(messages.shown, (QStringList{"ログデータ [ LOG0.DAT ] のバージョンが違います。",
                                           "ログデータ [ LOG4.DAT ] のバージョンが違います。"}));

    // Rewriting the history keeps both unreadable files as backups.
    ASSERT_TRUE(saveHistory(ring));
    EXPECT_EQ(folder.readBytes("DATA/LOG0.DAT.bak"), cutShort);
    EXPECT_EQ(folder.readBytes("DATA/LOG4.DAT.bak"), randomBytes);
}

} // namespace
} // namespace vellorin
