/*
 * Remembers files whose originals must be kept, and copies each one once before it is first
 * replaced. keepOriginalBeforeOverwrite must come before backUpOriginal for a copy to be made. A
 * file that was never remembered is replaced without a copy.
 */
#include "datafiles/KeptOriginals.h"

#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QHash>

namespace vellorin {

namespace {

// Remembered files by their absolute path, with the name their copy is to have.
QHash<QString, QString>& keptFiles() {
    static QHash<QString, QString> files;
    return files;
}

QString fileKey(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString freeBackupName(const QString& path) {
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".bak") + QString::number(n);
    return backup;
}

QString keepOriginalBeforeOverwrite(const QString& path) {
    QString& backup = keptFiles()[fileKey(path)];
    // A chosen name that a file now has is swapped for a free one, so an earlier backup is not
    // overwritten.
    if (backup.isEmpty() || QFileInfo::exists(backup))
        backup = freeBackupName(path);
    return backup;
}

std::optional<int> backUpOriginal(const QString& path) {
    const auto kept = keptFiles().constFind(fileKey(path));
    if (kept == keptFiles().constEnd())
        return std::nullopt;
    if (QFileInfo::exists(path)) {
        const QString backup = QFileInfo::exists(*kept) ? freeBackupName(path) : *kept;
        if (const auto error = copyWholeFile(path, backup))
            return error;
    }
    // The file is forgotten once copied, or when it no longer exists, so a later save makes no
    // second copy.
    keptFiles().erase(kept);
    return std::nullopt;
}

} // namespace vellorin
