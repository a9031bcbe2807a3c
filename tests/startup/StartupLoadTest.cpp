#include "datafiles/SettingsFile.h"
#include "startup/ProgramState.h"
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
        program() = ProgramState{};
        for (int file = 0; file <= 10; ++file)
            folder.writeShiftJis(QStringLiteral("DATA/LOG%1.DAT").arg(file),
                                 QStringLiteral("[1.3][記録%1]").arg(file));
        for (int file = 1; file <= 4; ++file)
            folder.writeShiftJis(QStringLiteral("RUNE/RUNE%1.DAT").arg(file),
                                 QStringLiteral("[1.3][第%1表の札]").arg(file));
    }
    ~StartupLoad() override { program() = ProgramState{}; }

    void writeSettingsKeepingHistory(std::int16_t saveHistory) {
        SettingsRecord settings;
        settings.saveHistory = saveHistory;
        settings.tableTitle = "ようこそ";
        ASSERT_TRUE(saveSettings(settings));
    }

    ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
};

TEST_F(StartupLoad, ReadsEveryHistoryFileWhenHistoryIsKept) {
    writeSettingsKeepingHistory(1);
    EXPECT_TRUE(STARTUP_LOAD());

    EXPECT_EQ(program().settings.tableTitle, "ようこそ");
    for (int slot = 0; slot <= 10; ++slot)
        EXPECT_EQ(program().history.historyRecords[slot], QStringLiteral("記録%1").arg(slot));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(StartupLoad, ReadsNoHistoryFileWhenHistoryIsNotKept) {
    writeSettingsKeepingHistory(0);
    STARTUP_LOAD();
    for (const QString& record : program().history.historyRecords)
        EXPECT_TRUE(record.isEmpty());
}

TEST_F(StartupLoad, WithoutSettingsFileStillLoadsTheMeaningsButNoHistory) {
    EXPECT_TRUE(STARTUP_LOAD());

    EXPECT_EQ(program().settings.saveHistory, 0);
    EXPECT_EQ(program().meanings.runeNames[1], "第1表の札");
    EXPECT_EQ(program().meanings.runeUprightMeanings[1], "第2表の札");
    EXPECT_EQ(program().meanings.runeReversedMeanings[1], "第3表の札");
    EXPECT_EQ(program().meanings.runeCommonMeanings[1], "第4表の札");
    EXPECT_TRUE(program().history.historyRecords[0].isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ProgramFolderPath, EndsInExactlyOneSlash) {
    EXPECT_EQ(withTrailingSlash("/"), "/");
    EXPECT_EQ(withTrailingSlash("/opt/Vellorin"), "/opt/Vellorin/");
    EXPECT_EQ(withTrailingSlash("/opt/Vellorin/"), "/opt/Vellorin/");

    EXPECT_EQ(MYPATH(), QCoreApplication::applicationDirPath() + u'/');
}

TEST(InternalError, NamesTheProcedure) {
    testing::ScriptedMessages messages;
    showInternalError("MYPATH");
    EXPECT_EQ(messages.shown, QStringList{"内部関数 MYPATH でエラーが発生しました。"});
}

} // namespace
} // namespace vellorin
