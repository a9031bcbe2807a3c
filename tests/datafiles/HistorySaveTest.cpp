// Saving the history at exit: only what changed is written, and a stop at any moment, even
// a kill, loses no record.
#include "datafiles/HistoryFile.h"
#include "platform/ProgramFolder.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

// Eleven results of an earlier run, and the ring after three more in this run.
HistoryRing earlierRun() {
    HistoryRing ring;
    for (int slot = 0; slot < 11; ++slot)
        ring.historyRecords[slot] = QStringLiteral("[日付][前回%1]\r\n[0]").arg(slot);
    ring.historyNewest = 10;
    return ring;
}

HistoryRing afterThreeMore() {
    HistoryRing ring = earlierRun();
    for (int reading = 0; reading < 3; ++reading) {
        ring.historyNewest = static_cast<std::int16_t>((ring.historyNewest + 1) % 11);
        ring.historyRecords[ring.historyNewest] = QStringLiteral("[日付][今回%1]").arg(reading);
    }
    return ring;
}

// The records as a start reads them back: the newest first, then from the oldest on.
QStringList readBackOrder(const HistoryRing& ring) {
    QStringList records;
    for (int file = 0; file < 11; ++file)
        records << ring.historyRecords[(ring.historyNewest + file) % 11];
    return records;
}

QStringList loadedAtStart() {
    finishInterruptedHistorySave();
    HistoryRing loaded;
    loadHistory(loaded);
    return readBackOrder(loaded);
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST(HistorySave, WritesOnlyTheFilesThatChange) {
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    HistoryRing ring;
    ring.historyRecords[0] = QStringLiteral("[日付][一]");
    ASSERT_TRUE(saveHistory(ring));
    const ino_t emptySlot = inodeOf(folder.path("DATA/LOG5.DAT"));
    const ino_t newest = inodeOf(folder.path("DATA/LOG0.DAT"));

    ring.historyRecords[0] = QStringLiteral("[日付][二]");
    ASSERT_TRUE(saveHistory(ring));
    EXPECT_EQ(inodeOf(folder.path("DATA/LOG5.DAT")), emptySlot) << "an unchanged file stays";
    EXPECT_NE(inodeOf(folder.path("DATA/LOG0.DAT")), newest);
    EXPECT_EQ(loadedAtStart(), readBackOrder(ring));
    EXPECT_EQ(QDir(folder.path("DATA")).entryList({"*.new", "*.journal"}), QStringList{});
}

// The child of the test below saves the two rings in turn until it is killed.
const char* const saveLoopVariable = "VELLORIN_SAVE_HISTORY_IN";

[[noreturn]] void saveUntilKilled(const QString& folder) {
    programFolder = folder;
    ScriptedMessages quiet;
    const HistoryRing rings[] = {afterThreeMore(), earlierRun()};
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int turn = 0;; turn = 1 - turn) {
        saveHistory(rings[turn]);
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

void startSaving(QProcess& child, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(saveLoopVariable, folder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=HistorySave.AKillAtAnyMomentLosesNoRecord"});
    while (!child.readAllStandardOutput().contains("saving") && child.waitForReadyRead()) {
    }
}

// How long one save takes on this machine now, in microseconds: the kills below fall within
// a few saves, however busy the machine is.
int microsecondsPerSave() {
    ScratchProgramFolder folder;
    QProcess child;
    startSaving(child, folder.path(""));
    QElapsedTimer clock;
    clock.start();
    constexpr int saves = 4;
    QByteArray said;
    while (said.count("saved") < saves && child.waitForReadyRead())
        said += child.readAllStandardOutput();
    const qint64 elapsed = clock.nsecsElapsed() / 1000;
    child.kill();
    child.waitForFinished();
    return static_cast<int>(std::max<qint64>(elapsed / saves, 1000));
}

TEST(HistorySave, AKillAtAnyMomentLosesNoRecord) {
    if (const QString folder = qEnvironmentVariable(saveLoopVariable); !folder.isEmpty())
        saveUntilKilled(folder);
    const QStringList before = readBackOrder(earlierRun());
    const QStringList after = readBackOrder(afterThreeMore());
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> killDelay(0, 2 * microsecondsPerSave());
    int endedAfter = 0;
    for (int round = 0; round < 40; ++round) {
        ScratchProgramFolder folder;
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(saveHistory(earlierRun()));
        }
        QProcess child;
        startSaving(child, folder.path(""));
        QThread::usleep(killDelay(random));
        child.kill();
        child.waitForFinished();

        ScriptedMessages messages;
        const QStringList loaded = loadedAtStart();
        EXPECT_TRUE(loaded == before || loaded == after) << "round " << round << ":\n"
                                                         << loaded.join("\n").toStdString();
        EXPECT_EQ(messages.shown, QStringList{}) << round;
        endedAfter += loaded == after ? 1 : 0;
    }
    // Both outcomes occur, so the kills did fall in the middle of saves.
    EXPECT_GT(endedAfter, 0);
    EXPECT_LT(endedAfter, 40);
}

} // namespace
} // namespace vellorin
