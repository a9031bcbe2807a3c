#include "shell/MAIN_P.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomSource.h"
#include "platform/SingleCopy.h"
#include "startup/OPEN_P.h"
#include "startup/ProgramState.h"
#include "startup/Startup.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

class FreeSingleCopy final : public SingleCopy {
public:
    FreeSingleCopy() { SingleCopy::install(this); }
    ~FreeSingleCopy() override { SingleCopy::install(nullptr); }
    bool claim(const QString&) override { return true; }
};

MAIN_P* openMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* mainWindow = qobject_cast<MAIN_P*>(window); mainWindow && mainWindow->isVisible())
            return mainWindow;
    return nullptr;
}

TEST(StartProgram, TheMainWindowReplacesTheSplashAndTheGeneratorIsSeeded) {
    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    FreeSingleCopy free;
    MersenneRandomSource random;
    RandomSource::install(&random);
    program() = ProgramState{};

    ASSERT_TRUE(startProgram());
    EXPECT_EQ(programFolder, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_EQ(program().splashShown, -1);

    ASSERT_TRUE(QTest::qWaitFor([] { return openMainWindow() != nullptr; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return OPEN_P::loaded() == nullptr; }));
    EXPECT_NE(random.draw(), MersenneRandomSource().draw()) << "no longer the unseeded sequence";
    // The test's folder holds no card pictures, which the main window reports.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("カード画像ファイルの存在を確認して下さい。"));

    delete openMainWindow();
    RandomSource::install(nullptr);
    program() = ProgramState{};
}

} // namespace
} // namespace vellorin
