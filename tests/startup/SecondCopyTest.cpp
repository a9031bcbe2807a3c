#include "datafiles/ProgramData.h"
#include "platform/MousePointer.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramFolderChoice.h"
#include "platform/SingleCopy.h"
#include "startup/SplashWindow.h"
#include "startup/Startup.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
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

    QTemporaryDir home;
    const ProgramFolders folders{home.path() + "/vellorin/", folder.path("")};
    EXPECT_FALSE(startProgram(program, folders));
    showDefaultPointer();

    EXPECT_EQ(taken.askedFolder, folders.own) << "the folder this copy would write";
    EXPECT_EQ(messages.shown, QStringList{"既に Vellorin は起動されています。"});
    EXPECT_EQ(programFolder, folder.path(""));
    EXPECT_EQ(program.castingPage, 3);
    EXPECT_EQ(SplashWindow::current(), nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible());
}

// The built program, copied into a folder of its own: with a DATA folder beside it a
// portable copy, without one a copy installed for the user whose home is `home`.
class ProgramCopy {
public:
    enum Kind { Portable, Installed };

    explicit ProgramCopy(Kind kind) {
        executable = dir.filePath("vellorin");
        QFile::copy(QStringLiteral(VELLORIN_EXECUTABLE), executable);
        if (kind == Portable)
            QDir(dir.path()).mkpath("DATA");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home.path());
        environment.remove("XDG_DATA_HOME");
        process.setProcessEnvironment(environment);
        // Started from elsewhere: the program folder is the executable's, not the current one.
        process.setWorkingDirectory(QDir::tempPath());
    }
    ~ProgramCopy() {
        process.kill();
        process.waitForFinished();
    }

    QTemporaryDir dir;
    QTemporaryDir home;
    QString executable;
    QProcess process;
};

// Waits until the running copy's lock on `folder` names its process.
bool lockTaken(const QString& folder) {
    const QString lock = singleCopyLockPath(folder);
    return QTest::qWaitFor([&] { return QFileInfo(lock).size() > 0; }, 20000);
}

TEST(SecondCopy, ARunningCopyHoldsItsFolderAndACrashedOneDoesNot) {
    ProgramCopy running(ProgramCopy::Portable);
    running.process.start(running.executable);
    ASSERT_TRUE(running.process.waitForStarted());
    // The lock counts once it names its process, not from the moment the file appears.
    ASSERT_TRUE(lockTaken(running.dir.path()));

    LockFileSingleCopy second;
    EXPECT_FALSE(second.claim(running.dir.path()));
    EXPECT_EQ(running.process.state(), QProcess::Running) << "the first copy is untouched";

    running.process.kill();
    ASSERT_TRUE(running.process.waitForFinished());
    EXPECT_TRUE(second.claim(running.dir.path()));
}

// Installed, the program holds the user's data folder: a second copy of the same user is
// refused, another user of the machine keeps working in their own.
TEST(SecondCopy, AnInstalledCopyHoldsTheUsersDataFolder) {
    ProgramCopy running(ProgramCopy::Installed);
    running.process.start(running.executable);
    ASSERT_TRUE(running.process.waitForStarted());
    const QString usersFolder = running.home.filePath(".local/share/vellorin");
    ASSERT_TRUE(lockTaken(usersFolder));

    LockFileSingleCopy sameUser;
    EXPECT_FALSE(sameUser.claim(usersFolder));
    QTemporaryDir otherHome;
    LockFileSingleCopy otherUser;
    EXPECT_TRUE(otherUser.claim(otherHome.filePath(".local/share/vellorin")));
}

} // namespace
} // namespace vellorin
