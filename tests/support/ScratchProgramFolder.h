#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vellorin::testing {

// A temporary program folder with empty DATA, RUNE, PICT and WAV folders, installed as
// the program folder, with no shipped folder beside it, for as long as it lives.
class ScratchProgramFolder {
public:
    ScratchProgramFolder();
    ~ScratchProgramFolder();

    QString path(const QString& relative) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    void writeShiftJis(const QString& relative, const QString& text) const;
    QByteArray readBytes(const QString& relative) const;

private:
    QTemporaryDir dir;
    QString previousFolder;
    QString previousShippedFolder;
};

} // namespace vellorin::testing
