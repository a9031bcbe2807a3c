#pragma once

#include <QSize>

namespace vellorin {

// The client area the table window and its castings were designed on, in pixels.
constexpr QSize designedClientSize(792, 452);

// The casting bar and the command bar, docked along the top and bottom edges.
constexpr int barHeight = 27;

// The meaning bars, docked inside the two bars.
constexpr int meaningBarHeight = 17;

} // namespace vellorin
