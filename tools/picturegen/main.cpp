// picturegen PROGRAM_FOLDER: draws every picture the program folder ships with (card
// faces and backs, table backgrounds, bars, panel frame, list background, splash).
#include "picturegen/ProgramPictures.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturegen PROGRAM_FOLDER\n");
        return 2;
    }
    const QStringList errors =
        vellorin::picturegen::writeProgramPictures(QString::fromLocal8Bit(argv[1]));
    for (const QString& error : errors)
        std::fprintf(stderr, "picturegen: %s\n", error.toUtf8().constData());
    return errors.isEmpty() ? 0 : 1;
}
