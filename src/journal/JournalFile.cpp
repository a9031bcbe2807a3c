/*
 * Handles the journal's files on disk by path alone, with logOf and sharedMemoryOf giving the -wal
 * and -shm names SQLite uses beside the database. Journal calls prepareOwnerOnlyFiles before each
 * connection, and keepJournalAside after closing the connection when a file is set aside.
 */
#include "journal/JournalFile.h"

#include "datafiles/KeptOriginals.h"

#include <QFile>
#include <QFileInfo>

namespace vellorin {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString logOf(const QString& path) {
    return path + QStringLiteral("-wal");
}

QString sharedMemoryOf(const QString& path) {
    return path + QStringLiteral("-shm");
}

} // namespace

bool prepareOwnerOnlyFiles(const QString& path) {
    if (!QFile::exists(path)) {
        QFile file(path);
        // NewOnly makes the file with the owner-only mode from the start.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            return false;
    }
    for (const QString& file : {path, logOf(path), sharedMemoryOf(path)})
        if (QFileInfo(file).isFile())
            QFile::setPermissions(file, ownerOnly);
    return true;
}

QString keepJournalAside(const QString& path) {
    const QString kept = freeBackupName(path);
    if (!QFile::rename(path, kept))
        return {};
    // The log holds transactions the file does not: it goes with it.
    if (QFile::exists(logOf(path)))
        QFile::rename(logOf(path), logOf(kept));
    // Removed so that a new journal at path does not find the old file's index.
    QFile::remove(sharedMemoryOf(path));
    return kept;
}

} // namespace vellorin
