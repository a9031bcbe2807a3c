/*
 * Draws the fixed window pictures: two bar tiles built row by row from a vertical gradient, a
 * parchment panel with a carved frame, a grained list background, and a night splash scene that
 * reuses runeFace for its stones. The grain helper fills the whole image with noise-scaled colour
 * before any painter draws over it.
 */
#include "picturegen/WindowPictures.h"

#include "picturegen/Noise.h"
#include "picturegen/RuneTiles.h"
#include "picturegen/Shading.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vellorin::picturegen {

namespace {

constexpr int barTileWidth = 32;
constexpr int barTileHeight = 27;

// A navy bar lit from above: a bright bevel line on top, a dark one below.
QImage barTile(QColor upper, QColor lower) {
    QImage image(barTileWidth, barTileHeight, QImage::Format_RGB32);
    for (int y = 0; y < barTileHeight; ++y) {
        // y / (height - 1) reaches exactly 1 on the last row, so the gradient spans from upper to
        // lower. Rows 0, 1 and the last row are then overridden to form the bevel.
        QRgb colour = blended(upper.rgb(), lower.rgb(), y / (barTileHeight - 1.0));
        if (y == 0)
            colour = qRgb(92, 108, 156);
        else if (y == 1)
            colour = blended(colour, qRgb(92, 108, 156), 0.4);
        else if (y == barTileHeight - 1)
            colour = qRgb(6, 8, 18);
        for (int x = 0; x < barTileWidth; ++x)
            image.setPixel(x, y, colour);
    }
    return image;
}

// Fills the image pixel by pixel with noise-grained `colour` in the given brightness band.
void grain(QImage& image, QColor colour, std::uint32_t seed, double scale, double low,
           double spread) {
    const ValueNoise noise(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = shaded(colour, low + spread * noise.fractal(x / scale, y / scale, 4));
    }
}

} // namespace

QImage castingBarTile() {
    return barTile(QColor(40, 52, 92), QColor(16, 22, 46));
}

QImage commandBarTile() {
    return barTile(QColor(34, 46, 84), QColor(14, 18, 40));
}

QImage meaningPanelFrame() {
    QImage image(240, 310, QImage::Format_RGB32);
    grain(image, QColor(240, 228, 198), 51, 40, 0.9, 0.12);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, 240, 310);
    const QColor wood(78, 48, 28);
    const QColor gold(204, 164, 84);
    // The frame: a dark band with a gold line inside it and a thin gold line on the paper.
    QPainterPath band;
    // The whole rectangle plus one inset by 9, filled with QPainterPath's default odd-even rule,
    // leaves only a 9-pixel band round the edge.
    band.addRect(whole);
    band.addRect(whole.adjusted(9, 9, -9, -9));
    painter.fillPath(band, wood);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gold, 1.5));
    painter.drawRect(whole.adjusted(3.5, 3.5, -3.5, -3.5));
    painter.setPen(QPen(QColor(40, 24, 14), 1));
    painter.drawRect(whole.adjusted(9.5, 9.5, -9.5, -9.5));
    painter.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 170), 1));
    // The 14.5 inset falls on the paper, 5 pixels inside the wooden band.
    painter.drawRect(whole.adjusted(14.5, 14.5, -14.5, -14.5));
    // A small gold diamond on every corner and in the middle of every side.
    const QPointF marks[] = {{4.5, 4.5}, {235.5, 4.5}, {4.5, 305.5}, {235.5, 305.5},
                             {120, 4.5}, {120, 305.5}, {4.5, 155},   {235.5, 155}};
    painter.setPen(QPen(wood, 1));
    painter.setBrush(gold);
    for (const QPointF& at : marks) {
        painter.drawPolygon(QPolygonF({at + QPointF(0, -4.5), at + QPointF(4.5, 0),
                                       at + QPointF(0, 4.5), at + QPointF(-4.5, 0)}));
    }
    return image;
}

QImage castingListBackground() {
    QImage image(773, 329, QImage::Format_RGB32);
    grain(image, QColor(22, 26, 48), 61, 90, 0.8, 0.35);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(58, 68, 110), 1));
    painter.drawRect(QRectF(3.5, 3.5, 773 - 7, 329 - 7));
    return image;
}

QImage splashPicture() {
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // The sky fades from near black at the top towards violet at the bottom. Stars are placed
        // only in the top 60 rows, above the hill.
        const QRgb sky = blended(qRgb(6, 8, 22), qRgb(34, 30, 70), y / 100.0);
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, sky);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (std::uint32_t i = 0; i < 40; ++i) {
        const QPointF at(unitRandom(71, i * 2) * 200, unitRandom(71, i * 2 + 1) * 60);
        // i * 37 % 140 varies the alpha between 90 and 229 from star to star without another
        // random draw.
        painter.setBrush(QColor(220, 226, 255, 90 + static_cast<int>(i * 37 % 140)));
        painter.drawEllipse(at, 0.5, 0.5);
    }
    // A crescent moon over a dark hill on which three rune stones lie.
    QPainterPath moon;
    moon.addEllipse(QPointF(176, 20), 9, 9);
    QPainterPath bite;
    // The bite is offset up and to the right, leaving the crescent lit on the lower left.
    bite.addEllipse(QPointF(180, 17), 8, 8);
    painter.setBrush(QColor(238, 232, 200));
    painter.drawPath(moon.subtracted(bite));
    QPainterPath hill;
    hill.moveTo(0, 100);
    hill.cubicTo(50, 78, 120, 70, 200, 76);
    hill.lineTo(200, 100);
    hill.closeSubpath();
    painter.setBrush(QColor(12, 14, 26));
    painter.drawPath(hill);
    // Stones are scaled down from 48 x 72 to 18 x 27 (3/8), so smooth transforms are turned on to
    // keep them from aliasing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int stones[] = {3, 24, 22};
    for (int i = 0; i < 3; ++i)
        painter.drawImage(QRectF(122 + i * 22, 68 + (i % 2) * 3, 18, 27), runeFace(stones[i]));
    return image;
}

} // namespace vellorin::picturegen
