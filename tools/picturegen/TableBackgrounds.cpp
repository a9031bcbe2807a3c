/*
 * Builds ten table surfaces procedurally. Each Surface is a closure that maps a pixel position to
 * a colour, mostly from three shared noise generators with fixed seeds. tableBackground picks a
 * surface by its 1-based number, evaluates it at every pixel and darkens the result towards the
 * corners. For the night sky it then paints stars on top.
 */
#include "picturegen/TableBackgrounds.h"

#include "picturegen/Noise.h"
#include "picturegen/Shading.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <numbers>

namespace vellorin::picturegen {

namespace {

using Surface = std::function<QRgb(double x, double y)>;

// Built once at static initialisation and shared by every closure below; each surface reads them
// at its own scales and offsets.
const ValueNoise broad(101);
const ValueNoise fine(202);
const ValueNoise warp(303);

Surface baize() {
    return [](double x, double y) {
        const double fibre = fine.fractal(x / 2.5, y / 2.5, 2);
        const double patch = broad.fractal(x / 220, y / 220, 3);
        return shaded(QColor(28, 92, 54), 0.84 + 0.14 * fibre + 0.2 * patch);
    };
}

Surface darkWood() {
    return [](double x, double y) {
        constexpr double plankHeight = 96;
        // With 96-pixel planks, y = 200 gives plank 2 and within = 200 - 192 = 8.
        const int plank = static_cast<int>(y / plankHeight);
        const double within = y - plank * plankHeight;
        // Planks are laid with staggered butt joints.
        const double joint = std::fmod(x + plank * 310.0, 620.0);
        const double rings = 14 * warp.fractal(x / 260 + plank * 7, y / 30, 3) + y / 9;
        // rings grows by y / 9, so a period of 3.2 gives one light stripe about every 28.8 pixels
        // down the plank before the warp bends it.
        const double grain = 0.5 + 0.5 * std::sin(rings * 2 * std::numbers::pi / 3.2);
        double brightness = 0.76 + 0.16 * grain + 0.14 * fine.fractal(x / 40, y / 2, 2);
        brightness *= 0.9 + 0.2 * unitRandom(17, plank);
        // The top 1.5 pixels of each plank and the joint line are darkened as a gap. The next 1.5
        // pixels below are lifted slightly as a lit edge.
        if (within < 1.5 || joint < 1.5)
            brightness *= 0.62;
        else if (within < 3)
            brightness *= 1.06;
        return shaded(QColor(84, 50, 28), brightness);
    };
}

Surface greyStone() {
    return [](double x, double y) {
        // Flagstones of 200 x 160 in rows shifted by half a stone, with mortar between.
        const int row = static_cast<int>(y / 160);
        // Odd rows shift by 100, half a stone. At y = 200 (row 1), x = 0 becomes shiftedX 100,
        // which is column 0 with insideX 100.
        const double shiftedX = x + (row % 2) * 100;
        const int column = static_cast<int>(shiftedX / 200);
        const double insideX = std::fmod(shiftedX, 200.0);
        const double insideY = std::fmod(y, 160.0);
        const double edge = std::min({insideX, 200 - insideX, insideY, 160 - insideY});
        // shiftedX stays under 900, so column is at most 4 and row * 16 + column differs for every
        // stone, giving each stone its own steady tone.
        const double tone = 0.9 + 0.16 * unitRandom(29, row * 16 + column);
        double brightness = tone * (0.74 + 0.38 * broad.fractal(x / 70, y / 70, 5));
        // edge is the distance to the nearest side of the stone. Under 2.5 pixels the pixel is
        // mortar at a fixed brightness, and the stone's tone and noise are dropped.
        if (edge < 2.5)
            brightness = 0.42;
        else if (edge < 5)
            brightness *= 0.86;
        return shaded(QColor(96, 96, 94), brightness);
    };
}

Surface nightSky() {
    return [](double x, double y) {
        const QColor zenith(8, 10, 30);
        const QColor horizon(26, 34, 70);
        // y / backgroundHeight runs from 0 on the top row to just under 1 on the bottom row,
        // fading the zenith colour into the horizon colour.
        const QRgb sky = blended(zenith.rgb(), horizon.rgb(), y / backgroundHeight);
        const double haze = broad.fractal(x / 180, y / 120, 4);
        // A Gaussian band centred on the line y = 0.5x - 60, falling to 1/e at 140 pixels above or
        // below it. At x = 400 the band's middle is at y = 140.
        const double band = std::exp(-std::pow((y - 0.5 * x + 60) / 140, 2));
        return blended(sky, qRgb(70, 60, 120), band * haze * 0.35);
    };
}

Surface blueVelvet() {
    return [](double x, double y) {
        // The x offset depends on y alone, so the folds wander sideways as they run down the
        // cloth.
        const double fold = broad.fractal(x / 170 + warp.at(y / 120, 3) * 0.8, y / 400, 3);
        const double pile = fine.at(x / 1.5, y / 1.5);
        return shaded(QColor(30, 44, 112), 0.55 + 0.7 * fold * fold + 0.06 * pile);
    };
}

Surface parchment() {
    return [](double x, double y) {
        const double stain = broad.fractal(x / 90, y / 90, 5);
        const double fibre = fine.fractal(x / 12, y / 1.8, 2);
        return shaded(QColor(138, 108, 70), 0.8 + 0.3 * stain + 0.06 * fibre);
    };
}

Surface slate() {
    return [](double x, double y) {
        const double layer = warp.fractal(x / 180, y / 9, 4);
        const double grain = fine.at(x / 1.2, y / 1.2);
        return shaded(QColor(58, 68, 80), 0.78 + 0.36 * layer + 0.05 * grain);
    };
}

Surface forestMoss() {
    return [](double x, double y) {
        const double tuft = fine.fractal(x / 14, y / 14, 5);
        const double patch = broad.fractal(x / 150, y / 150, 3);
        const QRgb moss = blended(qRgb(32, 60, 28), qRgb(78, 102, 40), tuft * tuft);
        return blended(qRgb(18, 34, 18), moss, 0.55 + 0.6 * patch);
    };
}

Surface wineCloth() {
    return [](double x, double y) {
        // thread alternates 0 and 1 in a single-pixel checkerboard, adding a 3% weave.
        const int thread = (static_cast<int>(x) + static_cast<int>(y)) % 2;
        const double fold = broad.fractal(x / 260, y / 160, 3);
        return shaded(QColor(108, 22, 36), 0.7 + 0.45 * fold + 0.03 * thread);
    };
}

Surface sand() {
    return [](double x, double y) {
        const double drift = 16 * warp.fractal(x / 140, y / 140, 3);
        // One ripple takes about 2π·6.5 ≈ 41 pixels down. It is tilted slightly by x * 0.08 and
        // bent by the drift.
        const double ripple = 0.5 + 0.5 * std::sin((y + drift + x * 0.08) / 6.5);
        const double grain = fine.at(x / 0.9, y / 0.9);
        return shaded(QColor(150, 120, 80), 0.82 + 0.1 * ripple + 0.08 * grain);
    };
}

// Bright and faint stars, scattered the same way on every run.
void scatterStars(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Three draws per star from key 41, at i*3, i*3+1 and i*3+2, so each star's position and light
    // are fixed by i. A light above 0.97 makes a large star of radius 1.3; otherwise the radius
    // grows from 0.45 with the light.
    for (std::uint32_t i = 0; i < 420; ++i) {
        const QPointF at(unitRandom(41, i * 3) * backgroundWidth,
                         unitRandom(41, i * 3 + 1) * backgroundHeight);
        const double light = unitRandom(41, i * 3 + 2);
        const double radius = light > 0.97 ? 1.3 : 0.45 + 0.4 * light;
        painter.setBrush(QColor(220, 226, 255, static_cast<int>(70 + 170 * light)));
        painter.drawEllipse(at, radius, radius);
    }
}

} // namespace

QImage tableBackground(int number) {
    // The closures are built on each call. number must be 1..backgroundCount because number - 1
    // indexes this array: 1 is baize and 10 is sand.
    const Surface surfaces[backgroundCount] = {baize(),      darkWood(),  greyStone(), nightSky(),
                                               blueVelvet(), parchment(), slate(),     forestMoss(),
                                               wineCloth(),  sand()};
    const Surface& surface = surfaces[number - 1];
    QImage image(backgroundWidth, backgroundHeight, QImage::Format_RGB32);
    for (int y = 0; y < backgroundHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < backgroundWidth; ++x) {
            // A soft darkening towards the corners keeps the eye on the middle of the table.
            const double dx = (x - backgroundWidth / 2.0) / backgroundWidth;
            const double dy = (y - backgroundHeight / 2.0) / backgroundHeight;
            // The vignette is 1 at the centre. At a corner, dx = dy = 0.5 gives 1 - 0.9 * 0.5 =
            // 0.55.
            const double vignette = 1 - 0.9 * (dx * dx + dy * dy);
            line[x] = shaded(QColor(surface(x, y)), vignette);
        }
    }
    // Surface 4 is the night sky. Its stars are painted after the vignette, so they keep their
    // full brightness in the corners.
    if (number == 4)
        scatterStars(image);
    return image;
}

} // namespace vellorin::picturegen
