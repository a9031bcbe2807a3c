/*
 * Runs the current test again inside a user and mount namespace made by unshare. There a shell
 * script mounts a tmpfs of the given size, copies the prepared folder into it, remounts it
 * read-only if asked, then execs the test binary filtered to the current test. The mount point
 * reaches the child through an environment variable. The variable's presence marks the child, and
 * ownFileSystemFolder reads it back.
 */
#include "support/OwnFileSystem.h"

#include "support/ChildRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin::testing {

namespace {

const char* const folderVariable = "VELLORIN_OWN_FILE_SYSTEM";

// Exit code of the child's shell when the file system could not be made.
constexpr int cannotMount = 97;

// Arguments are $1 mount point, $2 source folder, $3 ro or rw, and $4 size in KiB; after shift 4
// the rest is the command to exec. Each failing step exits 97, which must equal cannotMount.
const QString mountScript = QStringLiteral(R"(mnt=$1; src=$2; kind=$3; size=$4; shift 4
mount -t tmpfs -o size="${size}k" tmpfs "$mnt" || exit 97
cp -a "$src"/. "$mnt"/ || exit 97
if [ "$kind" = ro ]; then mount -o remount,ro "$mnt" || exit 97; fi
exec "$@")");

// A skip here marks the test as skipped; the test itself returns after it.
void runChild(const QString& contents, int sizeKiB, OwnFileSystem kind) {
    QTemporaryDir mountPoint;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folderVariable), mountPoint.path() + u'/');
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The "sh" after the script becomes $0, so the mount point is $1.
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                 QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), mountScript,
                 QStringLiteral("sh"), mountPoint.path(), contents,
                 kind == OwnFileSystem::ReadOnly ? QStringLiteral("ro") : QStringLiteral("rw"),
                 QString::number(sizeKiB), QCoreApplication::applicationFilePath(),
                 currentTestFilter()});
    // GTEST_SKIP returns from runChild, and runAsChildOnOwnFileSystem then returns true, so the
    // test stops.
    if (!child.waitForStarted()) {
        GTEST_SKIP() << "unshare cannot be started, so no file system of the test's own can "
                        "be mounted";
    }
    child.waitForFinished(100'000);
    const QString output = QString::fromUtf8(child.readAll());
    // Exit code 1 with output beginning "unshare:" is taken as unshare itself refusing to make the
    // namespace.
    const bool unshareRefused =
        child.exitCode() == 1 && output.startsWith(QStringLiteral("unshare:"));
    if (child.exitCode() == cannotMount || unshareRefused) {
        GTEST_SKIP() << "this machine lets no process mount a tmpfs in a namespace of its own "
                        "(user namespaces off?): "
                     << output.toStdString();
    }
    expectChildPassed(child, output);
}

} // namespace

QString ownFileSystemFolder() {
    return qEnvironmentVariable(folderVariable);
}

bool runAsChildOnOwnFileSystem(const QString& contents, int sizeKiB, OwnFileSystem kind) {
    // A non-empty folder variable means this process is the child.
    if (!ownFileSystemFolder().isEmpty())
        return false;
    runChild(contents, sizeKiB, kind);
    return true;
}

// Opened unbuffered so each write reaches the file system and a short write shows at once.
// 4096-byte blocks go first until one falls short, then single bytes take what is left. If the
// file cannot be opened, nothing is written.
void fillFileSystem(const QString& folder) {
    QFile filler(folder + QStringLiteral("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Whatever a page of 4 KiB leaves free goes too.
    while (filler.write("x", 1) == 1) {
    }
}

} // namespace vellorin::testing
