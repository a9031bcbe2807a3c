/*
 * Copies a program folder into a temporary one and makes the copy the program folder, so
 * benchmarks never write to the original.
 */
#include "support/FolderCopy.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace vellorin::testing {

bool copyFolder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The path below `from` is kept; for example, from "/a" the file "/a/DATA/x" goes to to +
        // "/DATA/x".
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // A file already at the target counts as copied.
        if (!QFile::exists(target) && !QFile::copy(file, target))
            return false;
    }
    return true;
}

bool workOnCopyOfProgramFolder(const QString& original, const QTemporaryDir& folder) {
    // A folder counts as a program folder only when DATA/Rune.DAT is a file in it.
    if (!QFileInfo(original + QStringLiteral("/DATA/Rune.DAT")).isFile() ||
        !copyFolder(original, folder.path())) {
        std::printf("no program folder to copy at %s\n", qPrintable(original));
        return false;
    }
    // The trailing slash matches the form programFolder is kept in elsewhere.
    programFolder = folder.path() + u'/';
    return true;
}

} // namespace vellorin::testing
