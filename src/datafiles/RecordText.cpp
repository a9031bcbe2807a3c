#include "datafiles/RecordText.h"

#include "platform/Messages.h"
#include "platform/ShiftJis.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace vellorin {

namespace {

QSet<QString>& refusedFiles() {
    static QSet<QString> files;
    return files;
}

QString fileKey(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// Keeps a refused file as "name.bak" (or "name.bak2", … when that exists already).
std::optional<int> backUpRefusedFile(const QString& path) {
    if (!refusedFiles().contains(fileKey(path)) || !QFileInfo::exists(path))
        return std::nullopt;
    QString backup = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".bak") + QString::number(n);
    const FileRead original = readWholeFile(path);
    if (original.status != FileRead::Status::Read)
        return original.errorCode;
    if (const auto error = replaceWholeFile(backup, original.bytes))
        return error;
    refusedFiles().remove(fileKey(path));
    return std::nullopt;
}

} // namespace

bool isAcceptedVersion(const QString& version) {
    return version == QLatin1String("1.3") || version == QLatin1String("1.1") ||
           version == QLatin1String("1.2");
}

RecordFields parseRecordText(const QString& text, std::optional<qsizetype> passes) {
    const qsizetype n = text.size();
    const qsizetype passCount = passes.value_or(n + 1);
    QStringList fields;
    QString buffer;
    int depth = 0;
    qsizetype p = 0; // 0-based index of the character to examine
    for (qsizetype pass = 0; pass < passCount && p < n; ++pass) {
        const QChar c = text[p];
        const bool beforeCr = p + 1 < n && text[p + 1] == u'\r';
        bool dropped = false;
        if (c == u'[') {
            ++depth;
            // An opening bracket before a CR is dropped together with the CR.
            if (beforeCr) {
                p += 2;
                continue;
            }
            dropped = depth == 1; // the bracket that opens a field is not collected
        }
        ++p;
        if (c == u']' && depth > 0)
            --depth;
        if (depth > 0 && !dropped)
            buffer += c;
        if (c == u']' && depth == 0) {
            fields.append(buffer);
            buffer.clear();
        }
    }
    return RecordFields(std::move(fields));
}

QString readTextFile(const QString& path) {
    const FileRead read = readWholeFile(path);
    if (read.status == FileRead::Status::Unreadable) {
        rememberRefusedFile(path);
        Messages::current().showOk(QStringLiteral("ファイル読込みエラー") + newLine + path +
                                   newLine + QStringLiteral("ERROR CODE = ") +
                                   QString::number(read.errorCode));
    }
    return decodeShiftJis(read.bytes);
}

bool writeTextFile(const QString& text, const QString& path) {
    auto error = backUpRefusedFile(path);
    if (!error)
        error = replaceWholeFile(path, encodeShiftJis(text + newLine));
    if (!error)
        return true;
    Messages::current().showOk(QStringLiteral("ファイル書込みエラー") + newLine +
                               QStringLiteral("ERROR CODE = ") + QString::number(*error));
    return false;
}

bool fileExists(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

void rememberRefusedFile(const QString& path) {
    refusedFiles().insert(fileKey(path));
}

RecordFile readRecordFile(const QString& path, const QString& versionMessage) {
    const QString text = readTextFile(path);
    if (text.isEmpty())
        return RecordFile{};
    RecordFields fields = parseRecordText(text);
    if (!isAcceptedVersion(fields[0])) {
        rememberRefusedFile(path);
        Messages::current().showOk(versionMessage);
        return RecordFile{RecordFile::Status::Refused, RecordFields()};
    }
    return {RecordFile::Status::Accepted, std::move(fields)};
}

} // namespace vellorin
