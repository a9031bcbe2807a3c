#pragma once

namespace vellorin {

// Lets screen readers see every label-button as a push button named by its caption, with a
// press action. Installed once, on the first button made; later calls do nothing.
void makeLabelButtonsAccessible();

} // namespace vellorin
