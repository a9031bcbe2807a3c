#pragma once

#include <QString>

namespace vellorin {

// The program's entry: refuses a second copy, loads the data files behind the splash
// window, opens the main window and seeds the random generator.
int Main(int argc, char** argv);

// The folder of the running executable, ending in "/"; empty after a failure.
QString MYPATH();

// Loads the settings, the four meaning files and, when kept, the history files.
bool STARTUP_LOAD();

void SHOW_INTERNAL_ERROR(const QString& procedureName);

} // namespace vellorin
