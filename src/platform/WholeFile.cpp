#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vellorin {

namespace {

// The error number of the failed call, or the toolkit's file error code when the
// system left none.
int lastErrorOf(const QFileDevice& file) {
    return errno != 0 ? errno : static_cast<int>(file.error());
}

// A file the user made read-only stays as it is, although the folder would let a rename
// replace it or an unlink remove it.
std::optional<int> refusedAsReadOnly(const QString& path) {
    const QByteArray nativePath = QFile::encodeName(path);
    if (QFileInfo::exists(path) && ::access(nativePath.constData(), W_OK) != 0)
        return errno;
    return std::nullopt;
}

} // namespace

FileRead readWholeFile(const QString& path, std::optional<qint64> largestSize) {
    FileRead result;
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.status = info.exists() ? FileRead::Status::Unreadable : FileRead::Status::Missing;
        result.errorCode = info.exists() ? EISDIR : 0;
        return result;
    }
    if (largestSize && info.size() > *largestSize) {
        result.status = FileRead::Status::TooLarge;
        result.size = info.size();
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
    // The file may have grown since it was measured; what lies beyond the limit is not read.
    result.bytes = largestSize ? file.read(*largestSize + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = FileRead::Status::Unreadable;
        result.errorCode = lastErrorOf(file);
        result.bytes.clear();
        return result;
    }
    if (largestSize && result.bytes.size() > *largestSize) {
        result.status = FileRead::Status::TooLarge;
        result.size = std::max(file.size(), qint64(result.bytes.size()));
        result.bytes.clear();
        return result;
    }
    result.status = FileRead::Status::Read;
    return result;
}

std::optional<int> replaceWholeFile(const QString& path, const QByteArray& bytes) {
    if (const auto refused = refusedAsReadOnly(path))
        return refused;
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so that a write the disk refuses fails here and not in a flush whose
    // failure the commit would not see.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return lastErrorOf(file);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const int code = lastErrorOf(file);
        file.cancelWriting();
        return code;
    }
    errno = 0;
    if (!file.commit())
        return lastErrorOf(file);
    return std::nullopt;
}

std::optional<int> renameOver(const QString& from, const QString& to) {
    errno = 0;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno != 0 ? errno : EIO;
    return std::nullopt;
}

std::optional<int> copyWholeFile(const QString& from, const QString& to) {
    QFile source(from);
    errno = 0;
    if (source.copy(to))
        return std::nullopt;
    const int code = errno != 0 ? errno : EIO;
    QFile::remove(to);
    return code;
}

std::optional<int> removeFile(const QString& path) {
    if (const auto refused = refusedAsReadOnly(path))
        return refused;
    errno = 0;
    if (std::remove(QFile::encodeName(path).constData()) != 0)
        return errno != 0 ? errno : EIO;
    return std::nullopt;
}

QString fileErrorReason(int errorCode) {
    switch (errorCode) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込みが許可されていません");
    case ENOENT:
        return QStringLiteral("フォルダがありません");
    case EISDIR:
        return QStringLiteral("同じ名前のフォルダがあります");
    case EFBIG:
        return QStringLiteral("データファイルとしては大きすぎます");
    default:
        return {};
    }
}

} // namespace vellorin
