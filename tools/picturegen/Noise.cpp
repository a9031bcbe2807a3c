/*
 * Implements the repeatable noise of the picture generator. A 32-bit integer scramble turns a seed
 * and an index into a number in [0, 1). ValueNoise hashes lattice corners through it and blends
 * them smoothly, and fractal sums several such layers.
 */
#include "picturegen/Noise.h"

#include <cmath>

namespace vellorin::picturegen {

namespace {

std::uint32_t scrambled(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

double smoothStep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double unitRandom(std::uint32_t seed, std::uint32_t index) {
    // Dividing the scrambled 32-bit value by 2^32 puts it in [0, 1).
    return scrambled(scrambled(seed) ^ (index * 0x9e3779b9U)) / 4294967296.0;
}

double ValueNoise::lattice(int x, int y) const {
    const auto cell =
        static_cast<std::uint32_t>(x) * 0x8da6b343U ^ static_cast<std::uint32_t>(y) * 0xd8163841U;
    return unitRandom(seed, cell);
}

double ValueNoise::at(double x, double y) const {
    // Using floor rather than truncation handles negative coordinates: x = -0.25 lies in cell -1,
    // at 0.75 across it.
    const double floorX = std::floor(x);
    const double floorY = std::floor(y);
    const int cellX = static_cast<int>(floorX);
    const int cellY = static_cast<int>(floorY);
    const double tx = smoothStep(x - floorX);
    const double ty = smoothStep(y - floorY);
    const double top = lattice(cellX, cellY) * (1 - tx) + lattice(cellX + 1, cellY) * tx;
    const double bottom = lattice(cellX, cellY + 1) * (1 - tx) + lattice(cellX + 1, cellY + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    // With three octaves, total is 0.875, and dividing the sum by it keeps the result in [0, 1);
    // at least one octave is expected, since with none, sum and total both stay 0.
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that lattice points of the octaves do not line up.
        sum += weight * at(x + octave * 17.31, y - octave * 11.77);
        total += weight;
        weight *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

} // namespace vellorin::picturegen
