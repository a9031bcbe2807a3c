#pragma once

#include <QString>

namespace vellorin {

// The folder the program reads and writes its data in (DATA, RUNE, the result page),
// ending in "/": the executable's own folder for a build or a portable copy, else the
// user's data folder. Empty means the current folder.
extern QString programFolder;

// The folder of the files installed with the program, ending in "/", where pictures,
// sounds and help pages are read when the program folder has no file of that name.
// Empty when the program folder is itself the shipped one.
extern QString shippedFolder;

// The path of a file below the program folder, given as "DATA/Rune.DAT". Files copied
// from other systems may differ in letter case, so an existing entry whose name matches
// without regard to case is preferred; otherwise the name is used as written. Every file
// the program writes goes here.
QString programFile(const QString& relativePath);

// A picture, sound or help page to read: the program folder's file when it holds one (the
// user's own, a picture saved in the card editor), else the shipped one.
QString ownOrShippedFile(const QString& relativePath);

// How a page written into the program folder refers to such a file: by its relative path
// where the program folder holds it, else by the address of the shipped file.
QString linkFromProgramFolder(const QString& relativePath);

// A folder with exactly one "/" at its end ("/" stays as it is, and so does an empty
// folder, which stands for the current one).
QString withTrailingSlash(const QString& folder);

// The same look-up below any folder.
QString findIgnoringCase(const QString& folder, const QString& relativePath);

} // namespace vellorin
