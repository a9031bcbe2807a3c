#pragma once

namespace vellorin {

// Window places and sizes are stored in twips (1/1440 inch); the program lays its
// windows out for 96 pixels per inch.
constexpr int twipsPerPixel = 15;

} // namespace vellorin
