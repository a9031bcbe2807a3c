#pragma once

#include <QString>

#include <optional>

namespace vellorin {

// A data file that the program read but would not write back as it was (another version,
// unreadable, too large, damaged, not Shift_JIS) is kept as "name.bak" ("name.bak2", … when
// that exists) before anything replaces it.

// The first of "name.bak", "name.bak2", … that no file has.
QString freeBackupName(const QString& path);

// Remembers the file; returns the name its copy will have.
QString keepOriginalBeforeOverwrite(const QString& path);

// Before a remembered file is replaced: copies it to its backup, once. The system's error
// number when the copy failed, in which case the file must not be replaced.
std::optional<int> backUpOriginal(const QString& path);

} // namespace vellorin
