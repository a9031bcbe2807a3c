#pragma once

#include <QColor>
#include <QRgb>
#include <QSizeF>

namespace vellorin::picturegen {

// Signed distance from a point to the edge of a rounded rectangle centred on the origin:
// negative inside, in pixels.
double roundedBoxDistance(double x, double y, QSizeF halfSize, double radius);

// The colour scaled by `brightness` (1 keeps it), each channel kept in 0..255.
QRgb shaded(QColor colour, double brightness);

// `over` laid on `under` with the share `amount` (0..1).
QRgb blended(QRgb under, QRgb over, double amount);

} // namespace vellorin::picturegen
