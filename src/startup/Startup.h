#pragma once

#include <QString>

namespace vellorin {

struct ProgramData;

// The program: refuses a second copy, loads the data files behind the splash window,
// opens the table window and seeds the random generator; returns the exit code.
int runProgram(int argc, char** argv);

// The start-up sequence once the application object exists, filling `program`, which must
// outlive the table window. False when another copy already runs: the refusal has been
// shown and the program is to end without a window. Otherwise the splash window is up and
// the loading, the table window and the seeding follow as soon as the splash window has
// reached the screen.
bool startProgram(ProgramData& program);

// The folder of the running executable, ending in "/"; empty after a failure.
QString executableFolder();

// A folder with exactly one "/" at its end ("/" stays as it is).
QString withTrailingSlash(const QString& folder);

// Loads the settings, the four meaning files and, when kept, the history files.
void loadDataFiles(ProgramData& program);

} // namespace vellorin
