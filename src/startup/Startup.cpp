#include "startup/Startup.h"

#include "datafiles/HistoryFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "platform/Clock.h"
#include "platform/Detached.h"
#include "platform/Durations.h"
#include "platform/EndRequests.h"
#include "platform/FontSubstitutes.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramFolderChoice.h"
#include "platform/QtTranslations.h"
#include "platform/SingleCopy.h"
#include "shell/TableWindow.h"
#include "startup/SplashWindow.h"
#include "startup/StartSeed.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace vellorin {

namespace {

constexpr int meaningFileCount = 4;

// The table window once it is open; whether the system asked the program to end; and
// whether the event loop runs, without which closing the last window does not end the
// program (the start-up may open and load the table window before it runs).
QPointer<TableWindow> openTableWindow;
bool endRequested = false;
bool eventLoopRunning = false;

// Closes the table window as the user would, which keeps the settings and the history and
// ends the program, once the request, the window and the event loop are all there.
void endIfAsked() {
    if (endRequested && eventLoopRunning && openTableWindow)
        openTableWindow->close();
}

void endAsTheUserWould() {
    endRequested = true;
    endIfAsked();
}

// The user's folder could not be made: the program reads the shipped folder, and each
// save names the file it could not write.
ProgramFolders workWithoutOwnFolder(const ProgramFolders& folders) {
    Messages::current().showOk(QStringLiteral("データフォルダ %1 を作成できませんでした。")
                                   .arg(QDir::toNativeSeparators(folders.own)));
    return {folders.shipped.isEmpty() ? folders.own : folders.shipped, {}};
}

// The files are tried again at the next start.
void tellUncopiedFiles(const ProgramFolders& folders, const QStringList& files) {
    Messages::current().showOk(
        QStringLiteral("データフォルダ %1 に次のファイルをコピーできませんでした。\r\n")
            .arg(QDir::toNativeSeparators(folders.own)) +
        files.join(QStringLiteral("\r\n")));
}

// The steps after the splash window: they run once it is on the screen, since loading
// keeps the event loop from drawing it.
QCoro::Task<> finishStartUp(ProgramData& program, QPointer<SplashWindow> splash) {
    if (splash && !splash->isDrawnOnScreen())
        co_await qCoro(splash.data(), &SplashWindow::shownOnScreen, splashShowWait);
    loadDataFiles(program);
    // Between the splash window and the table window no window shows; that is no reason
    // to end the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SplashWindow::closeOpen();
    auto* tableWindow = new TableWindow(program);
    tableWindow->setAttribute(Qt::WA_DeleteOnClose);
    tableWindow->load();
    openTableWindow = tableWindow;
    QGuiApplication::setQuitOnLastWindowClosed(true);
    seedRandomAtStart(secondsSinceMidnight());
    endIfAsked();
}

} // namespace

int runProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    // The user's data folder is named for the program, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("vellorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vellorin"));
    installJapaneseFontSubstitutes();
    installJapaneseQtTranslations();
    onEndRequest(&application, endAsTheUserWould);
    ProgramData program;
    if (!startProgram(program, foldersOfThisCopy()))
        return 0;
    QMetaObject::invokeMethod(
        &application,
        [] {
            eventLoopRunning = true;
            endIfAsked();
        },
        Qt::QueuedConnection);
    return application.exec();
}

ProgramFolders foldersOfThisCopy() {
    const QString executable = executableFolder();
    return chooseProgramFolders(
        executable, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QDir::cleanPath(executable + QStringLiteral(VELLORIN_SHIPPED_FROM_EXECUTABLE)));
}

bool startProgram(ProgramData& program, ProgramFolders folders) {
    showHourglass();
    // Made before the claim, so that the lock stands for the folder as it will be.
    QDir().mkpath(folders.own);
    if (!SingleCopy::current().claim(folders.own)) {
        Messages::current().showOk(QStringLiteral("既に Vellorin は起動されています。"));
        return false;
    }
    const FillOutcome filled = fillFromShipped(folders);
    if (!filled.folderMade)
        folders = workWithoutOwnFolder(folders);
    else if (!filled.failed.isEmpty())
        tellUncopiedFiles(folders, filled.failed);
    programFolder = folders.own;
    shippedFolder = folders.shipped;
    program.castingPage = 0;
    startDetached(finishStartUp(program, SplashWindow::open()), QStringLiteral("Start-up"));
    return true;
}

QString executableFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) {
        showInternalError(QStringLiteral("executableFolder"));
        return {};
    }
    return withTrailingSlash(folder);
}

void loadDataFiles(ProgramData& program) {
    showHourglass();
    loadSettings(program.settings);
    for (int file = 1; file <= meaningFileCount; ++file)
        loadMeanings(file, program.meanings);
    finishInterruptedHistorySave();
    if (program.settings.saveHistory == 1)
        loadHistory(program.history);
    showDefaultPointer();
}

} // namespace vellorin
