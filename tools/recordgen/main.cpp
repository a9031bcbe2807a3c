// recordgen SOURCE.txt OUTPUT.DAT: writes a data file of the program folder from its
// readable UTF-8 source (see RecordSource.h for the lines it takes).
#include "recordgen/DataFileGenerator.h"

#include <QFile>
#include <QStringDecoder>

#include <cstdio>

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "recordgen: %s\n", text.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        printError(QStringLiteral("usage: recordgen SOURCE.txt OUTPUT.DAT"));
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);
    QFile sourceFile(sourcePath);
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("%1: %2").arg(sourcePath, sourceFile.errorString()));
        return 1;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString sourceText = utf8(sourceFile.readAll());
    if (utf8.hasError()) {
        printError(QStringLiteral("%1: not UTF-8 text").arg(sourcePath));
        return 1;
    }
    const QStringList errors =
        vellorin::recordgen::generateDataFile(sourceText, sourcePath, outputPath);
    for (const QString& error : errors)
        printError(error);
    return errors.isEmpty() ? 0 : 1;
}
