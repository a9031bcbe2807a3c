/*
 * Makes a temporary folder the programFolder, with shippedFolder emptied, and puts both values
 * back on destruction. Instances nest correctly when destroyed in reverse order. The helpers
 * resolve paths relative to the folder and read or write raw bytes or Shift JIS text.
 */
#include "support/ScratchProgramFolder.h"

#include "platform/ProgramFolder.h"
#include "platform/ShiftJis.h"

#include <QDir>
#include <QFile>

namespace vellorin::testing {

ScratchProgramFolder::ScratchProgramFolder()
    : previousFolder(programFolder), previousShippedFolder(shippedFolder) {
    for (const char* folder : {"DATA", "RUNE", "PICT", "WAV"})
        QDir(dir.path()).mkpath(QString::fromLatin1(folder));
    // The trailing slash matches the form programFolder is kept in.
    programFolder = dir.path() + u'/';
    shippedFolder.clear();
}

ScratchProgramFolder::~ScratchProgramFolder() {
    programFolder = previousFolder;
    shippedFolder = previousShippedFolder;
}

QString ScratchProgramFolder::path(const QString& relative) const {
    return dir.path() + u'/' + relative;
}

// A file that cannot be opened, for example because its parent folder does not exist, is silently
// not written.
void ScratchProgramFolder::writeBytes(const QString& relative, const QByteArray& bytes) const {
    QFile file(path(relative));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void ScratchProgramFolder::writeShiftJis(const QString& relative, const QString& text) const {
    writeBytes(relative, encodeShiftJis(text));
}

QByteArray ScratchProgramFolder::readBytes(const QString& relative) const {
    QFile file(path(relative));
    // An unreadable or missing file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vellorin::testing
