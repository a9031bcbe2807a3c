#pragma once

#include <QString>

class QTemporaryDir;

namespace vellorin::testing {

// Copies every file below `from` to the same place below `to`, making the folders on the way;
// a file already there is kept. False when a file could not be copied.
bool copyFolder(const QString& from, const QString& to);

// Makes a copy of the program folder `original` in `folder` the program's folder, as the
// benchmarks run on it; says why and gives false when `original` holds no program folder.
bool workOnCopyOfProgramFolder(const QString& original, const QTemporaryDir& folder);

} // namespace vellorin::testing
