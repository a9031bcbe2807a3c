#pragma once

namespace vellorin {

// The mouse pointer over every window of the program: the hourglass while the program
// is busy, the default otherwise. Setting it twice and back once gives the default.
void showHourglass();
void showDefaultPointer();

} // namespace vellorin
