// Writes the help page of the operations into the program folder: helpgen <program folder>.
#include "shell/help/OperationsHelpPage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpgen <program folder>\n");
        return 2;
    }
    // The file name from operationsHelpFile is resolved inside the folder given on the command
    // line.
    const QString path = QDir(QString::fromLocal8Bit(argv[1]))
                             .filePath(QString::fromLatin1(vellorin::operationsHelpFile));
    // Creates any missing folders on the way to the file.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves any old page in
    // place; exit code 1 marks this failure, and 2 marks a wrong argument count.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(vellorin::operationsHelpPage().toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "helpgen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
