#pragma once

#include <QString>

namespace vellorin {

// The folder that holds the executable and its DATA, RUNE, PICT and WAV folders,
// ending in "/". Empty means the current folder.
extern QString programFolder;

// The path of a file below the program folder, given as "DATA/Rune.DAT". Files copied
// from other systems may differ in letter case, so an existing entry whose name matches
// without regard to case is preferred; otherwise the name is used as written.
QString programFile(const QString& relativePath);

// The same look-up below any folder.
QString findIgnoringCase(const QString& folder, const QString& relativePath);

} // namespace vellorin
