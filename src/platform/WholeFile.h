#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vellorin {

// Outcome of reading a whole file: the bytes, or why there are none.
struct FileRead {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
    int errorCode = 0; // the system's error number when Unreadable
};

FileRead readWholeFile(const QString& path);

// Replaces the file with `bytes` through a temporary file renamed over it, so that a
// failure never leaves a damaged file behind. Returns the system's error number on
// failure.
std::optional<int> replaceWholeFile(const QString& path, const QByteArray& bytes);

} // namespace vellorin
