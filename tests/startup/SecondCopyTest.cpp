#include "datafiles/ProgramData.h"
#include "platform/MousePointer.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleCopy.h"
#include "startup/SplashWindow.h"
#include "startup/Startup.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Answers as if another copy already ran from the folder asked about.
class TakenSingleCopy final : public SingleCopy {
public:
    TakenSingleCopy() { SingleCopy::install(this); }
    ~TakenSingleCopy() override { SingleCopy::install(nullptr); }
    bool claim(const QString& folder) override {
        askedFolder = folder;
        return false;
    }
    QString askedFolder;
};

TEST(SecondCopy, IsRefusedWithAMessageAndNothingElseRuns) {
    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    TakenSingleCopy taken;
    ProgramData program;
    program.castingPage = 3;

    EXPECT_FALSE(startProgram(program));
    showDefaultPointer();

    EXPECT_EQ(taken.askedFolder, QCoreApplication::applicationDirPath());
    EXPECT_EQ(messages.shown, QStringList{"既に Vellorin は起動されています。"});
    EXPECT_EQ(programFolder, folder.path(""));
    EXPECT_EQ(program.castingPage, 3);
    EXPECT_EQ(SplashWindow::current(), nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible());
}

// The built program, copied into a folder of its own.
class ProgramCopy {
public:
    ProgramCopy() {
        executable = dir.filePath("vellorin");
        QFile::copy(QStringLiteral(VELLORIN_EXECUTABLE), executable);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        // Started from elsewhere: the program folder is the executable's, not the current one.
        process.setWorkingDirectory(QDir::tempPath());
    }
    ~ProgramCopy() {
        process.kill();
        process.waitForFinished();
    }

    QTemporaryDir dir;
    QString executable;
    QProcess process;
};

TEST(SecondCopy, ARunningCopyHoldsItsFolderAndACrashedOneDoesNot) {
    ProgramCopy running;
    running.process.start(running.executable);
    ASSERT_TRUE(running.process.waitForStarted());
    const QString lock = singleCopyLockPath(running.dir.path());
    // The lock counts once it names its process, not from the moment the file appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(lock).size() > 0; }, 20000));

    LockFileSingleCopy second;
    EXPECT_FALSE(second.claim(running.dir.path()));
    EXPECT_EQ(running.process.state(), QProcess::Running) << "the first copy is untouched";

    running.process.kill();
    ASSERT_TRUE(running.process.waitForFinished());
    EXPECT_TRUE(second.claim(running.dir.path()));
}

} // namespace
} // namespace vellorin
