/*
 * Tests the main window on its own: the start-up title on the table colour and at its size, and
 * what closing writes to the DATA folder. The window's place is written only with keepWindowSize,
 * and the history only with saveHistory. Each test resets the shared program() state before and
 * after, and works in a scratch program folder.
 */
#include "datafiles/SettingsFile.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "table/TableLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;

class MainWindow : public ::testing::Test {
protected:
    MainWindow() { program() = ProgramState{}; }
    ~MainWindow() override { program() = ProgramState{}; }

    ScratchProgramFolder folder;
};

TEST_F(MainWindow, ShowsTheStartupMessageOnTheTableColour) {
    program().settings.tableTitle = "ルーン・キャスティング";
    // The colour is stored as the decimal of red + 256 × green + 65536 × blue, here 16 + 32768 +
    // 15728640 = 15761424, which reads back as (0x10, 0x80, 0xF0).
    program().settings.tableBackColour = QString::number(0x10 + 256 * 0x80 + 65536 * 0xF0);
    MAIN_P window;
    window.load();

    EXPECT_EQ(window.windowTitle(), "Vellorin    ");
    EXPECT_EQ(window.size(), QSize(792, 452));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x10, 0x80, 0xF0));
    EXPECT_EQ(window.Label15->text(), "ルーン・キャスティング");
    EXPECT_TRUE(window.Label15->isVisible());
    // Centred on the table centre, which is measured on the outer window.
    EXPECT_NEAR(window.Label15->geometry().center().x(), program().table.tableCentreX, 1);
    EXPECT_NEAR(window.Label15->geometry().center().y(), program().table.tableCentreY, 1);
}

TEST_F(MainWindow, ClosingKeepsThePlaceOnlyWhenAskedTo) {
    {
        MAIN_P window;
        window.load();
        window.close();
    }
    EXPECT_TRUE(folder.readBytes("DATA/Rune.DAT").isEmpty()) << "nothing kept, nothing written";

    program().settings.keepWindowSize = 1;
    MAIN_P window;
    // Moved 20 pixels past the left edge of the screen before loading, to check how a place off
    // the left edge is kept.
    window.move(-20, 40);
    window.load();
    window.close();

    SettingsRecord saved;
    ASSERT_TRUE(loadSettings(saved));
    EXPECT_EQ(saved.windowLeft, 0) << "a place left of the screen is kept as 0";
    // Each kept value is the frame geometry times 15.
    EXPECT_EQ(saved.windowTop, window.frameGeometry().y() * 15);
    EXPECT_EQ(saved.windowWidth, window.frameGeometry().width() * 15);
    EXPECT_EQ(saved.windowHeight, window.frameGeometry().height() * 15);
    EXPECT_EQ(saved.windowState, 0);
}

TEST_F(MainWindow, ClosingWritesTheHistoryWhenItIsKept) {
    program().history.historyRecords[3] = "[newest]";
    program().history.historyNewest = 3;
    {
        MAIN_P window;
        window.load();
        window.close();
    }
    // Without saveHistory, closing writes no history file.
    EXPECT_TRUE(folder.readBytes("DATA/LOG0.DAT").isEmpty());

    program().settings.saveHistory = 1;
    MAIN_P window;
    window.load();
    window.close();
    // The newest record, at index 3, comes right after the leading bracketed field.
    EXPECT_TRUE(folder.readBytes("DATA/LOG0.DAT").startsWith("[1.3][[newest]]"));
    EXPECT_FALSE(folder.readBytes("DATA/LOG10.DAT").isEmpty());
}

} // namespace
} // namespace vellorin
