/*
 * Gives the fuzz targets one temporary program folder per process, holding DATA and RUNE and set
 * as programFolder when first used. placeDataFile empties both folders and writes the input as the
 * only file, silentMessages installs a counting Messages, and scannerReadsBack and survivesWriting
 * decide whether a written text must come back unchanged.
 */
#include "FuzzSupport.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vellorin::fuzz {

namespace {

// A program folder of its own for the whole run of a target.
struct ScratchProgramFolder {
    ScratchProgramFolder() {
        for (const char* name : {"DATA", "RUNE"})
            QDir(dir.path()).mkpath(QString::fromLatin1(name));
        programFolder = dir.path() + u'/';
    }
    QTemporaryDir dir;
};

QString scratchRoot() {
    // A function-local static is made on the first call and kept for the rest of the process.
    static const ScratchProgramFolder folder;
    return folder.dir.path();
}

void emptyFolder(const QString& path) {
    QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
}

} // namespace

SilentMessages& silentMessages() {
    static SilentMessages messages;
    Messages::install(&messages);
    return messages;
}

void placeDataFile(const QString& relativePath, const QByteArray& bytes) {
    const QString root = scratchRoot();
    // Both folders are emptied so that files from earlier inputs cannot affect this one.
    emptyFolder(root + QStringLiteral("/DATA"));
    emptyFolder(root + QStringLiteral("/RUNE"));
    QFile file(root + u'/' + relativePath);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "the input can be placed in the program folder");
}

bool scannerReadsBack(const QString& field) {
    if (field.startsWith(u'\r'))
        return false;
    int depth = 0;
    for (const QChar c : field) {
        if (c == u'[')
            ++depth;
        else if (c == u']' && --depth < 0)
            return false;
    }
    return depth == 0;
}

bool survivesWriting(const QString& text) {
    return scannerReadsBack(text) && !text.contains(QChar::ReplacementCharacter);
}

} // namespace vellorin::fuzz
