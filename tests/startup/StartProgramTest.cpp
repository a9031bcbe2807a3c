/*
 * Runs startProgram end to end with a single-copy check that grants every claim. The first test
 * installs a Mersenne generator. It checks that the splash shows at once and gives way to the
 * table window, and that the generator no longer draws the unseeded sequence. The second test
 * makes the user's data folder impossible to create and checks that startup falls back to the
 * shipped folder and names the folder it could not make. Each test deletes the table window it
 * caused to open.
 */
#include "datafiles/ProgramData.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomSource.h"
#include "platform/SingleCopy.h"
#include "shell/TableWindow.h"
#include "startup/SplashWindow.h"
#include "startup/Startup.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Installs itself as the single-copy check for its lifetime and grants any folder, so startup goes
// on past that check.
class FreeSingleCopy final : public SingleCopy {
public:
    FreeSingleCopy() { SingleCopy::install(this); }
    ~FreeSingleCopy() override { SingleCopy::install(nullptr); }
    bool claim(const QString&) override { return true; }
};

// Null while startup has not yet shown the table window.
TableWindow* openTableWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* table = qobject_cast<TableWindow*>(window); table && table->isVisible())
            return table;
    return nullptr;
}

TEST(StartProgram, TheTableWindowReplacesTheSplashAndTheGeneratorIsSeeded) {
    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    FreeSingleCopy free;
    MersenneRandomSource random;
    RandomSource::install(&random);
    ProgramData program;

    // The scratch folder is this copy's own folder, with no shipped folder.
    ASSERT_TRUE(startProgram(program, {folder.path(""), {}}));
    EXPECT_EQ(programFolder, folder.path(""));
    EXPECT_NE(SplashWindow::current(), nullptr);

    ASSERT_TRUE(QTest::qWaitFor([] { return openTableWindow() != nullptr; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return SplashWindow::current() == nullptr; }));
    // Compares the installed generator's next draw with the first draw of an unseeded one;
    // equality would mean no seed was applied.
    EXPECT_NE(random.draw(), MersenneRandomSource().draw()) << "no longer the unseeded sequence";
    // The test's folder holds no card pictures, which the table window reports.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("カード画像ファイルの存在を確認して下さい。"));

    delete openTableWindow();
    RandomSource::install(nullptr);
}

TEST(StartProgram, AUserFolderThatCannotBeMadeIsNamedAndTheShippedFolderIsRead) {
    testing::ScratchProgramFolder shipped;
    testing::ScriptedMessages messages;
    FreeSingleCopy free;
    QTemporaryDir home;
    // An empty file named .local makes .local/share/vellorin impossible to create as a folder.
    QFile(home.filePath(".local")).open(QIODevice::WriteOnly);
    const QString own = home.filePath(".local/share/vellorin/");
    ProgramData program;

    ASSERT_TRUE(startProgram(program, {own, shipped.path("")}));
    EXPECT_EQ(programFolder, shipped.path(""));
    // After the fallback, programFolder holds the shipped path and shippedFolder is left empty.
    EXPECT_EQ(shippedFolder, "");
    ASSERT_TRUE(QTest::qWaitFor([] { return openTableWindow() != nullptr; }, 10000));
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown[0], "データフォルダ " + own + " を作成できませんでした。");

    delete openTableWindow();
}

} // namespace
} // namespace vellorin
