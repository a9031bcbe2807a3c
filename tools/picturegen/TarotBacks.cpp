/*
 * Draws the five tarot card backs. Each is a cream card with a dark outline and a coloured field
 * inset by 5 pixels. One of five accent patterns is painted on the field, which is then framed by
 * an accent line inside it and a field-coloured line outside it. The designs table pairs the two
 * colours with a pattern function, and tarotBack indexes it by the 0-based deck number. Every
 * pattern shares the one painter, so each sets its own pen and brush, and sunburst clears the clip
 * it sets.
 */
#include "picturegen/TarotBacks.h"

#include "picturegen/Noise.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace vellorin::picturegen {

namespace {

// The field is 38 x 70 at (5, 5), and the centre is (24, 40).
const QRectF field(5, 5, tarotCardWidth - 10, tarotCardHeight - 10);
const QPointF centre(tarotCardWidth / 2.0, tarotCardHeight / 2.0);

// Makes 2 * points vertices, each pi / points apart, alternating the outer and inner radius. The
// first vertex points straight up (-π/2) unless turn rotates it. With 4 points, the vertices lie
// every 45°.
QPainterPath star(QPointF at, int points, double outer, double inner, double turn = 0) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = turn + i * std::numbers::pi / points - std::numbers::pi / 2;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF point = at + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A lattice of thin diagonal lines with an eight-pointed star.
void starLattice(QPainter& painter, QColor accent) {
    painter.setPen(QPen(QColor(accent.red(), accent.green(), accent.blue(), 110), 0.8));
    // Offsets run from -height to width + height so that the lines leaning each way reach every
    // corner of the field. Lines are 8 apart, and the two slopes cross into diamonds.
    for (double offset = -field.height(); offset < field.width() + field.height(); offset += 8) {
        painter.drawLine(QPointF(field.left() + offset, field.top()),
                         QPointF(field.left() + offset - field.height(), field.bottom()));
        painter.drawLine(QPointF(field.left() + offset, field.top()),
                         QPointF(field.left() + offset + field.height(), field.bottom()));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawPath(star(centre, 8, 11, 4.5));
}

// A sun of alternating rays on a grid of small dots.
void sunAndDots(QPainter& painter, QColor accent) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 140));
    // Dots lie on a 6-pixel grid that starts 3 pixels in from the field's top left.
    for (double y = field.top() + 3; y < field.bottom(); y += 6)
        for (double x = field.left() + 3; x < field.right(); x += 6)
            painter.drawEllipse(QPointF(x, y), 0.7, 0.7);
    painter.setBrush(accent);
    // A 12-point star, then a dark red disc over it, then a small accent disc in the middle; the
    // order sets what shows on top.
    painter.drawPath(star(centre, 12, 13, 7));
    painter.setBrush(QColor(120, 20, 30));
    painter.drawEllipse(centre, 5.5, 5.5);
    painter.setBrush(accent);
    painter.drawEllipse(centre, 3.5, 3.5);
}

// Nested diamonds, each a little lighter towards the middle.
void nestedDiamonds(QPainter& painter, QColor accent) {
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 6; ++ring) {
        // Each ring shrinks by 3.2 across and 5.6 down, which roughly keeps the field's 38:70
        // shape. Alpha rises from 90 to 240 towards the middle, and pen widths alternate.
        const double halfWidth = field.width() / 2 - 2 - ring * 3.2;
        const double halfHeight = field.height() / 2 - 2 - ring * 5.6;
        painter.setPen(QPen(QColor(accent.red(), accent.green(), accent.blue(), 90 + ring * 30),
                            ring % 2 == 0 ? 1.2 : 0.7));
        const QPolygonF diamond({centre + QPointF(0, -halfHeight), centre + QPointF(halfWidth, 0),
                                 centre + QPointF(0, halfHeight), centre + QPointF(-halfWidth, 0)});
        painter.drawPolygon(diamond);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(centre, 2.5, 2.5);
}

// A full moon between a waxing and a waning crescent, among scattered small stars.
void moonsAndStars(QPainter& painter, QColor accent) {
    painter.setPen(Qt::NoPen);
    for (std::uint32_t i = 0; i < 14; ++i) {
        const QPointF at(field.left() + 2 + unitRandom(31, i * 2) * (field.width() - 4),
                         field.top() + 2 + unitRandom(31, i * 2 + 1) * (field.height() - 4));
        // Stars within 11 of the centre row are skipped to keep the moons clear. Each kept star is
        // mirrored through the centre (centre * 2 - at), so the scatter is point-symmetric.
        if (std::abs(at.y() - centre.y()) < 11)
            continue;
        painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 170));
        painter.drawPath(star(at, 4, 2.2, 0.7));
        painter.drawPath(star(centre * 2 - at, 4, 2.2, 0.7));
    }
    painter.setBrush(accent);
    painter.drawEllipse(centre, 4.5, 4.5);
    // On each side, a disc of radius 6 placed 10 from the centre loses a disc of radius 5.5 placed
    // 7.5 from it. The bite lies nearer the middle, so each crescent is left on the outer side.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath moon;
        moon.addEllipse(centre + QPointF(side * 10, 0), 6, 6);
        QPainterPath bite;
        bite.addEllipse(centre + QPointF(side * 7.5, 0), 5.5, 5.5);
        painter.drawPath(moon.subtracted(bite));
    }
}

// Rays from the middle to the edge of the field, crossed by a ring.
void sunburst(QPainter& painter, QColor accent) {
    // Rays reach 60 from the centre, past the field's corners at about 39.8, so the clip trims
    // them to the field. Clipping is turned off afterwards so the rings and tarotBack's frame are
    // drawn whole.
    painter.setClipRect(field);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 70));
    // Of the 24 sectors of 15° each, every other one is filled, making 12 wedges.
    for (int ray = 0; ray < 24; ray += 2) {
        QPainterPath wedge;
        wedge.moveTo(centre);
        for (const int edge : {ray, ray + 1}) {
            const double angle = edge * std::numbers::pi / 12;
            wedge.lineTo(centre + QPointF(std::cos(angle), std::sin(angle)) * 60);
        }
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent, 1.4));
    painter.drawEllipse(centre, 10, 10);
    painter.setPen(QPen(accent, 0.8));
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawPath(star(centre, 4, 5, 1.6));
}

struct DeckDesign {
    QColor field;
    QColor accent;
    // Paints on the already filled field, using the accent colour it is given.
    void (*pattern)(QPainter&, QColor);
};

const DeckDesign designs[] = {
    {QColor(22, 34, 84), QColor(222, 186, 92), starLattice},
    {QColor(112, 18, 32), QColor(236, 196, 104), sunAndDots},
    {QColor(22, 70, 44), QColor(226, 220, 176), nestedDiamonds},
    {QColor(58, 30, 92), QColor(214, 214, 236), moonsAndStars},
    {QColor(18, 20, 24), QColor(96, 196, 190), sunburst},
};

} // namespace

QImage tarotBack(int pictureDeck) {
    // pictureDeck must be 0..4, since it indexes designs directly.
    const DeckDesign& design = designs[pictureDeck];
    QImage image(tarotCardWidth, tarotCardHeight, QImage::Format_RGB32);
    image.fill(QColor(236, 228, 208));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 34, 30), 1));
    painter.setBrush(Qt::NoBrush);
    // Offsets of 0.5 put 1-pixel lines on pixel centres, so they stay sharp under antialiasing.
    painter.drawRect(QRectF(0.5, 0.5, tarotCardWidth - 1, tarotCardHeight - 1));
    painter.fillRect(field, design.field);
    design.pattern(painter, design.accent);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(design.accent, 1));
    painter.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(design.field, 1));
    painter.drawRect(field.adjusted(-2.5, -2.5, 2.5, 2.5));
    return image;
}

} // namespace vellorin::picturegen
