#pragma once

#include <QString>
#include <QStringList>

namespace vellorin {

// The two folders a run of the program works with, each ending in "/".
struct ProgramFolders {
    QString own;     // read and written: the data of this copy or of this user
    QString shipped; // installed with the program, only read; empty when it is `own`

    bool operator==(const ProgramFolders&) const = default;
};

// Where the program works. When the executable's folder holds a DATA folder the program
// can write, it works there alone (a build, a portable copy). Otherwise it works in
// `userFolder`, reading what it lacks from the executable's folder when that holds a DATA
// folder (a program folder installed read-only), else from `installedFolder`.
ProgramFolders chooseProgramFolders(const QString& executableFolder, const QString& userFolder,
                                    const QString& installedFolder);

// What a fill of the user's folder from the shipped one did.
struct FillOutcome {
    bool folderMade = true; // false: the user's folder could not be made at all
    QStringList copied;     // relative paths
    QStringList failed;     // relative paths that could not be copied
};

// Gives the user's folder the shipped folders and data files (DATA and RUNE/*.DAT) it has
// not yet received. A file once received is never copied again, so that a casting the
// user deleted stays deleted and an edited file is never overwritten; a later version
// that ships a new file adds only that file. Pictures, sounds and help pages stay in the
// shipped folder and are read from there.
FillOutcome fillFromShipped(const ProgramFolders& folders);

// The list, in the user's folder, of the shipped files it has received.
inline constexpr char receivedListName[] = ".shipped-files";

} // namespace vellorin
