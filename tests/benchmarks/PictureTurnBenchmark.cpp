// Measures a turn in the card editor as the user makes it: a picture is pasted, "右90°回転"
// is pressed, and the time until the turned picture stands whole is printed with the processor time
// and the memory the program took at most, for a card picture, the largest picture the editor takes
// (4096 x 4096) and the 5600 x 5600 one it once took (goal: every turn under a second).
#include "datafiles/ProgramData.h"
#include "editors/CardEditor.h"
#include "platform/Clipboard.h"
#include "platform/ProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "widgets/LabelButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Processor time of the program so far: on a busy machine the elapsed time says less.
double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long residentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void measureTurn(vellorin::CardEditor& editor, int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    vellorin::Clipboard::current().setImage(picture);
    picture = QImage();
    QTest::mouseClick(editor.pastePictureButton, Qt::LeftButton);
    if (editor.shownPicture().width() != side) {
        std::printf("%d x %d: not taken\n", side, side);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const double processorBefore = processorMilliseconds();
    QTest::mouseClick(editor.turnButtons[int(vellorin::PictureTurn::RightQuarter)], Qt::LeftButton);
    // The frames' timers wake the loop: no polling delays the turn.
    while (editor.turning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%d x %d: turned in %.0f ms (%.0f ms of processor), resident at most %ld MB\n",
                side, side, clock.nsecsElapsed() / 1e6, processorMilliseconds() - processorBefore,
                residentMegabytes());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("RUNE"));
    vellorin::programFolder = folder.path() + u'/';
    vellorin::testing::ScriptedMessages messages;
    vellorin::ProgramData program;
    auto* editor = new vellorin::CardEditor(program, nullptr);
    editor->show();
    for (int side : {72, 4096, 5600})
        measureTurn(*editor, side);
    for (const QString& message : messages.shown)
        std::printf("message: %s\n", qPrintable(message));
    delete editor;
    return 0;
}
