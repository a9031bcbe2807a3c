#pragma once

namespace vellorin {

// Lets screen readers see each window of the program as a window named by its title: built
// on a plain widget, it would be an unnamed kind of panel to them. Installed once; later calls
// do nothing.
void makeWindowsAccessible();

} // namespace vellorin
