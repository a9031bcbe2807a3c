#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vellorin {

// Outcome of reading a whole file: the bytes, or why there are none.
struct FileRead {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    QByteArray bytes;
    int errorCode = 0; // the system's error number when Unreadable
    qint64 size = 0;   // the file's size when TooLarge
};

// Reads the whole file; a file larger than `largestSize` bytes is not read at all.
FileRead readWholeFile(const QString& path, std::optional<qint64> largestSize = std::nullopt);

// Replaces the file with `bytes` through a temporary file renamed over it once every byte
// is written, so that a failure (a full disk, a read-only folder) leaves the old file as
// it was. Returns the system's error number on failure.
std::optional<int> replaceWholeFile(const QString& path, const QByteArray& bytes);

// Renames `from` over `to`, replacing it in one step. Returns the error number on failure.
std::optional<int> renameOver(const QString& from, const QString& to);

// Copies a file to a new name; a failed copy leaves no part of it behind.
std::optional<int> copyWholeFile(const QString& from, const QString& to);

// Deletes a file. A file the user made read-only stays, as it does for replaceWholeFile.
// Returns the error number on failure.
std::optional<int> removeFile(const QString& path);

// What an error number means for a user, in a few words ("" for an unusual one).
QString fileErrorReason(int errorCode);

} // namespace vellorin
