/*
 * Small helpers shared by the picture generators: a signed distance to a rounded rectangle for
 * soft-edged shapes, and per-channel scaling and mixing of RGB colours.
 */
#include "picturegen/Shading.h"

#include <algorithm>
#include <cmath>

namespace vellorin::picturegen {

double roundedBoxDistance(double x, double y, QSizeF halfSize, double radius) {
    const double qx = std::abs(x) - (halfSize.width() - radius);
    const double qy = std::abs(y) - (halfSize.height() - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    // Outside the straight sides, hypot gives the corner distance; inside, the larger of qx and qy
    // picks the nearer edge. With halfSize 20 x 30, radius 12 and point (0,0): qx = -8, qy = -18,
    // so the result is -8 - 12 = -20.
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

QRgb shaded(QColor colour, double brightness) {
    const auto channel = [brightness](int value) {
        return std::clamp(static_cast<int>(std::lround(value * brightness)), 0, 255);
    };
    return qRgb(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

QRgb blended(QRgb under, QRgb over, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    const auto mix = [amount](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
                mix(qBlue(under), qBlue(over)));
}

} // namespace vellorin::picturegen
