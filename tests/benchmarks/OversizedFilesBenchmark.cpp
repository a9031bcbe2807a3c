// Measures what files far too large cost the start: a program folder whose settings hold a
// casting name of 50 MB, whose newest history file has 50 MB and whose upright and reversed
// meanings have 2 MB each is loaded as at start; the time and the memory it takes are
// printed, with the messages it gave (goal: under 2 s and under 100 MB resident).
#include "datafiles/ProgramData.h"
#include "platform/ProgramFolder.h"
#include "startup/Startup.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

void writeFile(const QString& path, const QByteArray& head, qint64 fillBytes,
               const QByteArray& tail) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(head);
    const QByteArray block(1 << 20, 'a');
    for (qint64 written = 0; written < fillBytes; written += block.size())
        file.write(block);
    file.write(tail);
}

long residentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    for (const char* sub : {"DATA", "RUNE"})
        QDir(folder.path()).mkpath(QString::fromLatin1(sub));
    constexpr qint64 fiftyMegabytes = 50ll << 20;
    writeFile(folder.filePath("DATA/Rune.DAT"), "[1.3][", fiftyMegabytes, "]\r\n");
    writeFile(folder.filePath("DATA/LOG0.DAT"), "[1.3][[", fiftyMegabytes, "]]\r\n");
    for (const char* meanings : {"RUNE/RUNE2.DAT", "RUNE/RUNE3.DAT"})
        writeFile(folder.filePath(QString::fromLatin1(meanings)), "[1.3][", 2ll << 20, "]\r\n");
    vellorin::programFolder = folder.path() + u'/';
    std::printf("resident before loading: %ld MB\n", residentMegabytes());

    vellorin::testing::ScriptedMessages messages;
    vellorin::ProgramData program;
    // The history is read only when the settings keep it; these settings cannot be read.
    program.settings.saveHistory = 1;
    QElapsedTimer clock;
    clock.start();
    vellorin::loadDataFiles(program);
    std::printf("loading: %.1f ms, resident at most %ld MB\n", clock.nsecsElapsed() / 1e6,
                residentMegabytes());
    for (const QString& message : messages.shown)
        std::printf("message: %s\n", qPrintable(message));
    return 0;
}
