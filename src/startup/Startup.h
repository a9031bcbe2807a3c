#pragma once

#include "platform/ProgramFolderChoice.h"

#include <QString>

namespace vellorin {

struct ProgramData;

// The program: refuses a second copy, loads the data files behind the splash window,
// opens the table window and seeds the random generator; returns the exit code.
int runProgram(int argc, char** argv);

// The folders this copy works with: its own folder when it is a build or a portable copy,
// else the user's data folder and the folder installed with the program.
ProgramFolders foldersOfThisCopy();

// The start-up sequence once the application object exists, filling `program`, which must
// outlive the table window, and working in `folders` (the user's folder is made and given
// what it lacks of the shipped data files). False when another copy already works in the
// same folder: the refusal has been shown and the program is to end without a window. Otherwise the
// splash window is up and the loading, the table window and the seeding follow as soon as the
// splash window has reached the screen.
bool startProgram(ProgramData& program, ProgramFolders folders);

// The folder of the running executable, ending in "/"; empty after a failure.
QString executableFolder();

// Loads the settings, the four meaning files and, when kept, the history files.
void loadDataFiles(ProgramData& program);

} // namespace vellorin
