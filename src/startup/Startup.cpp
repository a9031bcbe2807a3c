#include "startup/Startup.h"

#include "datafiles/HistoryFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "platform/Clock.h"
#include "platform/Detached.h"
#include "platform/Durations.h"
#include "platform/FontSubstitutes.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTranslations.h"
#include "platform/SingleCopy.h"
#include "shell/TableWindow.h"
#include "startup/SplashWindow.h"
#include "startup/StartSeed.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QPointer>

namespace vellorin {

namespace {

constexpr int meaningFileCount = 4;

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
    QGuiApplication::setQuitOnLastWindowClosed(true);
    seedRandomAtStart(secondsSinceMidnight());
}

} // namespace

int runProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    installJapaneseFontSubstitutes();
    installJapaneseQtTranslations();
    ProgramData program;
    if (!startProgram(program))
        return 0;
    return application.exec();
}

bool startProgram(ProgramData& program) {
    showHourglass();
    if (!SingleCopy::current().claim(QCoreApplication::applicationDirPath())) {
        Messages::current().showOk(QStringLiteral("既に Vellorin は起動されています。"));
        return false;
    }
    programFolder = executableFolder();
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

QString withTrailingSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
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
