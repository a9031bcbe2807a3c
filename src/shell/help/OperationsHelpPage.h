#pragma once

#include <QString>

namespace vellorin {

// The help page of the operations: every operation code with its name and the lines
// describing it, taken from the operation table so that the help and the operation
// editor always say the same. Written into the program folder by the build.
QString operationsHelpPage();

// Where that page lies below the program folder.
inline constexpr const char* operationsHelpFile = "HELP/operations.html";

} // namespace vellorin
