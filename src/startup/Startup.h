#pragma once

#include <QString>

namespace vellorin {

// The program's entry: refuses a second copy, loads the data files behind the splash
// window, opens the main window and seeds the random generator.
int Main(int argc, char** argv);

// The start-up sequence once the application object exists. False when another copy
// already runs: the refusal has been shown and the program is to end without a window.
// Otherwise the splash window is up and the loading, the main window and the seeding
// follow as soon as the splash window has reached the screen.
bool startProgram();

// The folder of the running executable, ending in "/"; empty after a failure.
QString MYPATH();

// A folder with exactly one "/" at its end ("/" stays as it is).
QString withTrailingSlash(const QString& folder);

// Loads the settings, the four meaning files and, when kept, the history files.
bool STARTUP_LOAD();

void SHOW_INTERNAL_ERROR(const QString& procedureName);

} // namespace vellorin
