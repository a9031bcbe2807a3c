#include "picturegen/RuneTiles.h"

#include "picturegen/Noise.h"
#include "picturegen/RuneStaves.h"
#include "picturegen/Shading.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vellorin::picturegen {

namespace {

const QColor stoneColour(158, 148, 132);
// The stone lies on a tile of dark felt framed in bronze: dark enough for the pale stone to
// stand out, framed so that the tile reads as a card on dark and on light tables alike.
const QColor feltColour(44, 38, 34);
const QColor frameColour(150, 118, 70);
const QColor shadowColour(14, 12, 10);
constexpr double stoneInset = 3.5;
constexpr double pebbleRadius = 12;

// The tile without the stone, the same under every rune; x and y count the pixels of a
// picture drawn at `scale`.
QRgb tile(int x, int y, int scale) {
    static const ValueNoise grain(2000);
    const int fromEdge =
        std::min({x, y, runeTileWidth * scale - 1 - x, runeTileHeight * scale - 1 - y}) / scale;
    const double ux = (x + 0.5) / scale - 0.5;
    const double uy = (y + 0.5) / scale - 0.5;
    if (fromEdge == 0)
        return frameColour.rgb();
    if (fromEdge == 1)
        return shaded(frameColour, 0.55);
    return shaded(feltColour, 0.92 + 0.16 * grain.at(ux / 1.5, uy / 1.5));
}

// The pebble with its speckled grain, lit from the top left and casting a soft shadow to the
// lower right; each seed grains differently.
QImage pebble(std::uint32_t seed, int scale) {
    QImage image(runeTileWidth * scale, runeTileHeight * scale, QImage::Format_RGB32);
    const ValueNoise grain(seed);
    const ValueNoise speckle(seed + 1000);
    const QSizeF halfSize(runeTileWidth / 2.0 - stoneInset, runeTileHeight / 2.0 - stoneInset);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // In the pixels of the picture at its own size.
            const double ux = (x + 0.5) / scale - 0.5;
            const double uy = (y + 0.5) / scale - 0.5;
            const double px = ux + 0.5 - runeTileWidth / 2.0;
            const double py = uy + 0.5 - runeTileHeight / 2.0;
            const double distance = roundedBoxDistance(px, py, halfSize, pebbleRadius);
            const double shadowDistance =
                roundedBoxDistance(px - 1.2, py - 1.6, halfSize, pebbleRadius);
            const QRgb under = blended(tile(x, y, scale), shadowColour.rgb(),
                                       std::clamp(0.7 - shadowDistance / 2.5, 0.0, 0.7));
            // The slope of the rim faces the light on the top left and turns away below.
            const double nx = roundedBoxDistance(px + 0.5, py, halfSize, pebbleRadius) -
                              roundedBoxDistance(px - 0.5, py, halfSize, pebbleRadius);
            const double ny = roundedBoxDistance(px, py + 0.5, halfSize, pebbleRadius) -
                              roundedBoxDistance(px, py - 0.5, halfSize, pebbleRadius);
            const double rim = std::clamp(1.0 + distance / 7.0, 0.0, 1.0);
            const double facing = -(nx * 0.6 + ny * 0.8);
            double brightness = 1.02 - 0.1 * (px / halfSize.width() + py / halfSize.height());
            brightness += rim * (0.32 * facing - 0.18);
            brightness *= 0.9 + 0.2 * grain.fractal(ux / 9.0, uy / 9.0, 4);
            const double dot = speckle.at(ux * 0.9, uy * 0.9);
            if (dot > 0.82)
                brightness *= 0.86;
            else if (dot < 0.12)
                brightness *= 1.08;
            const QRgb stone = shaded(stoneColour, brightness);
            line[x] = blended(under, stone, 0.5 - distance * scale);
        }
    }
    return image;
}

// A groove cut into the stone: its lower right wall catches the light, its floor holds
// the dark red paint that makes the stave read at a glance.
void carve(QPainter& painter, const QPainterPath& cut) {
    painter.setBrush(Qt::NoBrush);
    const auto stroke = [&painter, &cut](QColor colour, double width, QPointF shift) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(cut.translated(shift));
    };
    stroke(QColor(232, 224, 206, 190), 3.4, QPointF(0.8, 0.8));
    stroke(QColor(48, 34, 28), 3.4, QPointF(0, 0));
    stroke(QColor(150, 44, 30), 2.0, QPointF(0.3, 0.3));
}

} // namespace

QImage runeFace(int cardNumber, int scale) {
    QImage image = pebble(static_cast<std::uint32_t>(cardNumber), scale);
    const QRectF box(13, 15, 22, 42);
    QPainterPath cut;
    for (const StaveSegment& segment : runeStave(cardNumber)) {
        cut.moveTo(box.left() + segment.x1 * box.width(), box.top() + segment.y1 * box.height());
        cut.lineTo(box.left() + segment.x2 * box.width(), box.top() + segment.y2 * box.height());
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    carve(painter, cut);
    return image;
}

QImage runeBack(int scale) {
    QImage image = pebble(26, scale);
    QPainterPath mark;
    mark.addEllipse(QPointF(runeTileWidth / 2.0, runeTileHeight / 2.0), 5, 5);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    carve(painter, mark);
    return image;
}

} // namespace vellorin::picturegen
