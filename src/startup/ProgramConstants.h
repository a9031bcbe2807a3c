#pragma once

#include <numbers>

namespace vellorin {

constexpr double piValue = std::numbers::pi;
// Turns the angles of the card movements, given in degrees, into radians.
constexpr double degreesToRadians = piValue / 180;

// Outer size of the editor windows in twips; they keep it whenever they are resized.
constexpr int editorWidth = 10650;
constexpr int editorHeight = 7485;

// Step in pixels to which items snap while the table is arranged.
constexpr int gridStep = 10;

} // namespace vellorin
