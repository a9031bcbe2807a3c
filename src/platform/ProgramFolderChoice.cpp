#include "platform/ProgramFolderChoice.h"

#include "platform/ProgramFolder.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace vellorin {

namespace {

QFileInfo dataFolderOf(const QString& folder) {
    return QFileInfo(findIgnoringCase(folder, QStringLiteral("DATA")));
}

// The data files among the shipped files: what the program reads as its state and writes
// back, as opposed to pictures, sounds and help.
bool isDataFile(const QString& relativePath) {
    const QStringList parts = relativePath.split(u'/');
    if (parts.size() != 2)
        return false;
    return parts[0].compare(u"DATA", Qt::CaseInsensitive) == 0 ||
           (parts[0].compare(u"RUNE", Qt::CaseInsensitive) == 0 &&
            parts[1].endsWith(u".DAT", Qt::CaseInsensitive));
}

QSet<QString> readReceivedList(const QString& path) {
    const FileRead read = readWholeFile(path);
    if (read.status != FileRead::Status::Read)
        return {};
    const QStringList lines = QString::fromUtf8(read.bytes).split(u'\n', Qt::SkipEmptyParts);
    return {lines.begin(), lines.end()};
}

// A list that cannot be written costs only this: a file the user deleted may come back.
void writeReceivedList(const QString& path, const QSet<QString>& received) {
    QStringList lines(received.begin(), received.end());
    lines.sort();
    replaceWholeFile(path, (lines.join(u'\n') + u'\n').toUtf8());
}

// A copy cut short leaves no half file; the copy belongs to the user, who may change it,
// whatever the shipped file's permissions.
bool copyShippedFile(const QString& from, const QString& to) {
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || copyWholeFile(from, to))
        return false;
    return QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
}

} // namespace

ProgramFolders chooseProgramFolders(const QString& executableFolder, const QString& userFolder,
                                    const QString& installedFolder) {
    const QString executable = withTrailingSlash(executableFolder);
    const QFileInfo data = dataFolderOf(executable);
    if (data.isDir() && data.isWritable())
        return {executable, {}};
    const QString shipped = data.isDir() ? executable : installedFolder;
    return {withTrailingSlash(userFolder), withTrailingSlash(shipped)};
}

FillOutcome fillFromShipped(const ProgramFolders& folders) {
    FillOutcome outcome;
    if (!QDir().mkpath(folders.own)) {
        outcome.folderMade = false;
        return outcome;
    }
    if (folders.shipped.isEmpty() || !QFileInfo(folders.shipped).isDir())
        return outcome;
    const QString listPath = folders.own + QLatin1String(receivedListName);
    QSet<QString> received = readReceivedList(listPath);
    const qsizetype receivedBefore = received.size();
    const QDir shipped(folders.shipped);
    QDirIterator entries(folders.shipped, QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString relative = shipped.relativeFilePath(entry.filePath());
        const QString own = findIgnoringCase(folders.own, relative);
        // Every folder, so that a picture saved in the card editor finds its place.
        if (entry.isDir()) {
            QDir().mkpath(own);
            continue;
        }
        if (!isDataFile(relative) || received.contains(relative))
            continue;
        if (!QFileInfo::exists(own)) {
            if (!copyShippedFile(entry.filePath(), own)) {
                outcome.failed << relative;
                continue;
            }
            outcome.copied << relative;
        }
        received.insert(relative);
    }
    if (received.size() != receivedBefore)
        writeReceivedList(listPath, received);
    outcome.copied.sort();
    outcome.failed.sort();
    return outcome;
}

} // namespace vellorin
