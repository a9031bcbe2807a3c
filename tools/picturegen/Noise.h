#pragma once

#include <cstdint>

namespace vellorin::picturegen {

// A number in [0, 1) fixed by its seed and index: the only source of "randomness" of the
// pictures, so that every run draws the same pixels.
double unitRandom(std::uint32_t seed, std::uint32_t index);

// Smooth value noise in [0, 1) over the plane, one lattice cell per unit.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed(seed) {}

    double at(double x, double y) const;
    // Octaves of halving weight and doubling frequency, still in [0, 1).
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(int x, int y) const;

    std::uint32_t seed;
};

} // namespace vellorin::picturegen
