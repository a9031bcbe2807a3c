/*
 * Resolves relative paths such as "DATA/Rune.DAT" below a folder, matching each part without
 * regard to case. programFile looks only in the program folder. ownOrShippedFile and
 * linkFromProgramFolder ask onlyShipped, which picks the shipped file only when the program folder
 * lacks it and the shipped folder has it. Both folders are globals read on every call.
 */
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace vellorin {

QString programFolder;
QString shippedFolder;

namespace {

// The entry of `folder` named `name`, matched exactly first and then ignoring case.
QString matchEntry(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // An exact match is tried first, so a correctly written name needs no folder listing.
    if (dir.exists(name))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    // When no entry matches, the name as written comes back, so the path of a file not yet written
    // still forms.
    return name;
}

// The shipped file when only the shipped folder holds it; `own` is the file's place in the
// program folder.
std::optional<QString> onlyShipped(const QString& relativePath, const QString& own) {
    if (shippedFolder.isEmpty() || QFileInfo::exists(own))
        return std::nullopt;
    const QString shipped = findIgnoringCase(shippedFolder, relativePath);
    if (!QFileInfo::exists(shipped))
        return std::nullopt;
    return shipped;
}

} // namespace

QString withTrailingSlash(const QString& folder) {
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString findIgnoringCase(const QString& folder, const QString& relativePath) {
    QString path = folder;
    // Empty parts are dropped: "DATA//Rune.DAT" gives DATA and Rune.DAT, joined again by a single
    // slash.
    const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Each part is looked up under the path built so far, so a folder matched in another case
        // is searched by its real name.
        path += matchEntry(path, parts[i]);
        if (i + 1 < parts.size())
            path += u'/';
    }
    return path;
}

QString programFile(const QString& relativePath) {
    return findIgnoringCase(programFolder, relativePath);
}

QString ownOrShippedFile(const QString& relativePath) {
    const QString own = programFile(relativePath);
    return onlyShipped(relativePath, own).value_or(own);
}

QString linkFromProgramFolder(const QString& relativePath) {
    if (const std::optional<QString> shipped = onlyShipped(relativePath, programFile(relativePath)))
        return QUrl::fromLocalFile(QFileInfo(*shipped).absoluteFilePath()).toString();
    return relativePath;
}

} // namespace vellorin
