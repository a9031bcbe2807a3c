/*
 * Tests loadDataFiles. The saved settings decide whether the history files are read, while the
 * four rune meaning tables are read either way. Before each test the fixture writes eleven Shift
 * JIS history files and four rune files into a scratch folder. Further tests cover
 * withTrailingSlash, executableFolder and the wording of showInternalError.
 */
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "startup/Startup.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;

class StartupLoad : public ::testing::Test {
protected:
    StartupLoad() {
        // LOG0 to LOG10 gives eleven files, one per history slot, each holding its own number in
        // the text.
        for (int file = 0; file <= 10; ++file)
            folder.writeShiftJis(QStringLiteral("DATA/LOG%1.DAT").arg(file),
                                 QStringLiteral("[1.3][記録%1]").arg(file));
        // Each RUNE file carries its own number, so the tests can tell which file filled which
        // meaning array.
        for (int file = 1; file <= 4; ++file)
            folder.writeShiftJis(QStringLiteral("RUNE/RUNE%1.DAT").arg(file),
                                 QStringLiteral("[1.3][第%1表の札]").arg(file));
    }

    // Saved into the scratch folder, so loadDataFiles reads this record back; the title shows that
    // the file was actually read.
    void writeSettingsKeepingHistory(std::int16_t saveHistory) {
        SettingsRecord settings;
        settings.saveHistory = saveHistory;
        settings.tableTitle = "ようこそ";
        ASSERT_TRUE(saveSettings(settings));
    }

    ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    ProgramData program;
};

TEST_F(StartupLoad, ReadsEveryHistoryFileWhenHistoryIsKept) {
    writeSettingsKeepingHistory(1);
    loadDataFiles(program);

    EXPECT_EQ(program.settings.tableTitle, "ようこそ");
    for (int slot = 0; slot <= 10; ++slot)
        EXPECT_EQ(program.history.historyRecords[slot], QStringLiteral("記録%1").arg(slot));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(StartupLoad, ReadsNoHistoryFileWhenHistoryIsNotKept) {
    writeSettingsKeepingHistory(0);
    loadDataFiles(program);
    for (const QString& record : program.history.historyRecords)
        EXPECT_TRUE(record.isEmpty());
}

TEST_F(StartupLoad, WithoutSettingsFileStillLoadsTheMeaningsButNoHistory) {
    loadDataFiles(program);

    // Without a settings file saveHistory stays 0, so the LOG files are left unread even though
    // they exist.
    EXPECT_EQ(program.settings.saveHistory, 0);
    // RUNE1 fills the names, RUNE2 the upright meanings, RUNE3 the reversed ones and RUNE4 the
    // common ones.
    EXPECT_EQ(program.meanings.runeNames[1], "第1表の札");
    EXPECT_EQ(program.meanings.runeUprightMeanings[1], "第2表の札");
    EXPECT_EQ(program.meanings.runeReversedMeanings[1], "第3表の札");
    EXPECT_EQ(program.meanings.runeCommonMeanings[1], "第4表の札");
    EXPECT_TRUE(program.history.historyRecords[0].isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ProgramFolderPath, EndsInExactlyOneSlash) {
    // A slash is added only when one is missing, and an empty path stays empty.
    EXPECT_EQ(withTrailingSlash("/"), "/");
    EXPECT_EQ(withTrailingSlash(""), "") << "the current folder";
    EXPECT_EQ(withTrailingSlash("/opt/Vellorin"), "/opt/Vellorin/");
    EXPECT_EQ(withTrailingSlash("/opt/Vellorin/"), "/opt/Vellorin/");

    EXPECT_EQ(executableFolder(), QCoreApplication::applicationDirPath() + u'/');
}

TEST(InternalError, NamesTheProcedure) {
    testing::ScriptedMessages messages;
    showInternalError("executableFolder");
    EXPECT_EQ(messages.shown, QStringList{"内部関数 executableFolder でエラーが発生しました。"});
}

} // namespace
} // namespace vellorin
