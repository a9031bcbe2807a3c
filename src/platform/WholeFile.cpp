#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace vellorin {

namespace {

// The error number of the failed call, or the toolkit's file error code when the
// system left none.
int lastErrorOf(const QFileDevice& file) {
    return errno != 0 ? errno : static_cast<int>(file.error());
}

} // namespace

FileRead readWholeFile(const QString& path) {
    FileRead result;
    if (!QFileInfo(path).isFile()) {
        result.status =
            QFileInfo::exists(path) ? FileRead::Status::Unreadable : FileRead::Status::Missing;
        result.errorCode = QFileInfo::exists(path) ? EISDIR : 0;
        return result;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = FileRead::Status::Unreadable;
        result.errorCode = lastErrorOf(file);
        return result;
    }
    errno = 0;
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = FileRead::Status::Unreadable;
        result.errorCode = lastErrorOf(file);
        result.bytes.clear();
        return result;
    }
    result.status = FileRead::Status::Read;
    return result;
}

std::optional<int> replaceWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isWritable())
        return EACCES;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return lastErrorOf(file);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int code = lastErrorOf(file);
        file.cancelWriting();
        return code;
    }
    errno = 0;
    if (!file.commit())
        return lastErrorOf(file);
    return std::nullopt;
}

} // namespace vellorin
