#include "startup/Startup.h"

#include "datafiles/HistoryFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/SettingsFile.h"
#include "shell/Durations.h"
#include "shell/MAIN_P.h"
#include "shell/platform/Clock.h"
#include "shell/platform/FontSubstitutes.h"
#include "shell/platform/Messages.h"
#include "shell/platform/MousePointer.h"
#include "shell/platform/ProgramFolder.h"
#include "shell/platform/SingleCopy.h"
#include "startup/OPEN_P.h"
#include "startup/ProgramState.h"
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
QCoro::Task<> finishStartUp(QPointer<OPEN_P> splash) {
    if (splash && !splash->isDrawnOnScreen())
        co_await qCoro(splash.data(), &OPEN_P::shownOnScreen, splashShowWait);
    STARTUP_LOAD();
    auto* mainWindow = new MAIN_P;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->load();
    seedRandomAtStart(secondsSinceMidnight());
}

} // namespace

int Main(int argc, char** argv) {
    QApplication application(argc, argv);
    installJapaneseFontSubstitutes();
    if (!startProgram())
        return 0;
    return application.exec();
}

bool startProgram() {
    program().engine.stopRequested = 0;
    showHourglass();
    if (!SingleCopy::current().claim(QCoreApplication::applicationDirPath())) {
        Messages::current().showOk(QStringLiteral("既に Vellorin は起動されています。"));
        return false;
    }
    programFolder = MYPATH();
    program().castingPage = 0;
    program().registryPage = 0;
    finishStartUp(OPEN_P::load());
    return true;
}

QString MYPATH() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) {
        SHOW_INTERNAL_ERROR(QStringLiteral("MYPATH"));
        return {};
    }
    return withTrailingSlash(folder);
}

QString withTrailingSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool STARTUP_LOAD() {
    ProgramState& state = program();
    showHourglass();
    LOAD_SETTINGS(state.settings);
    for (int file = 1; file <= meaningFileCount; ++file)
        LOAD_MEANINGS(file, state.meanings);
    if (state.settings.saveHistory == 1)
        for (int file = 0; file < historySlotCount; ++file)
            LOAD_HISTORY_FILE(file, state.history);
    showDefaultPointer();
    return true;
}

void SHOW_INTERNAL_ERROR(const QString& procedureName) {
    Messages::current().showOk(QStringLiteral("内部関数 ") + procedureName +
                               QStringLiteral(" でエラーが発生しました。"));
}

} // namespace vellorin
