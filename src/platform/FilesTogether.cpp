/*
 * Carries out the staged replacement: every new content is written beside its file, then the
 * journal, then each staged file is renamed over its target. At start a leftover journal is read
 * and its renames are done again. Both paths end by removing the staged files and the journal, so
 * a rename that failed is not retried.
 */
#include "platform/FilesTogether.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vellorin {

namespace {

QString stagedPath(const QString& path) {
    return path + QStringLiteral(".new");
}

// The journal names the files by their names in its own folder, one a line.
QByteArray journalText(const std::vector<FileReplacement>& files) {
    QByteArray text;
    for (const FileReplacement& file : files)
        text += QFileInfo(file.path).fileName().toUtf8() + '\n';
    return text;
}

void removeStaged(const std::vector<FileReplacement>& files) {
    for (const FileReplacement& file : files)
        QFile::remove(stagedPath(file.path));
}

std::vector<FileFailure> renameStaged(const QString& journalPath,
                                      const std::vector<QString>& paths) {
    std::vector<FileFailure> failures;
    // A staged file already gone was renamed by a run stopped partway and is skipped.
    for (const QString& path : paths)
        if (QFileInfo::exists(stagedPath(path)))
            if (const auto error = renameOver(stagedPath(path), path))
                failures.push_back({path, *error});
    // Once every rename was tried, the journal has done its work; a rename that failed
    // would fail again at every start.
    for (const QString& path : paths)
        QFile::remove(stagedPath(path));
    QFile::remove(journalPath);
    return failures;
}

} // namespace

std::vector<FileFailure> replaceFilesTogether(const QString& journalPath,
                                              const std::vector<FileReplacement>& files) {
    // Nothing to replace: no staged file and no journal are written.
    if (files.empty())
        return {};
    std::vector<FileFailure> failures;
    for (const FileReplacement& file : files)
        if (const auto error = replaceWholeFile(stagedPath(file.path), file.bytes))
            failures.push_back({file.path, *error});
    // The journal is written only once every staged file is complete; without it a stopped run
    // leaves just stale ".new" files, which the next start removes.
    if (failures.empty())
        if (const auto error = replaceWholeFile(journalPath, journalText(files)))
            failures.push_back({journalPath, *error});
    // Every staged file is removed, also those written in full, so no target changes.
    if (!failures.empty()) {
        removeStaged(files);
        return failures;
    }
    std::vector<QString> paths;
    for (const FileReplacement& file : files)
        paths.push_back(file.path);
    // From here on, failures can only come from the renames.
    return renameStaged(journalPath, paths);
}

std::vector<FileFailure> finishReplacingFiles(const QString& journalPath,
                                              const std::vector<QString>& paths) {
    std::vector<FileFailure> failures;
    if (QFileInfo::exists(journalPath)) {
        const FileRead journal = readWholeFile(journalPath);
        const QDir folder = QFileInfo(journalPath).absoluteDir();
        std::vector<QString> journalled;
        // The empty name after the last newline is skipped, and a name with '/' is refused, so
        // only files in the journal's folder are renamed.
        for (const QByteArray& name : journal.bytes.split('\n'))
            if (!name.isEmpty() && !name.contains('/'))
                journalled.push_back(folder.filePath(QString::fromUtf8(name)));
        failures = renameStaged(journalPath, journalled);
    }
    // Removes what a run stopped before its journal left beside the given files.
    for (const QString& path : paths)
        QFile::remove(stagedPath(path));
    return failures;
}

} // namespace vellorin
