#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace vellorin {

QString programFolder;

namespace {

// The entry of `folder` named `name`, matched exactly first and then ignoring case.
QString matchEntry(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (dir.exists(name))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

QString findIgnoringCase(const QString& folder, const QString& relativePath) {
    QString path = folder;
    const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += matchEntry(path, parts[i]);
        if (i + 1 < parts.size())
            path += u'/';
    }
    return path;
}

QString programFile(const QString& relativePath) {
    return findIgnoringCase(programFolder, relativePath);
}

} // namespace vellorin
