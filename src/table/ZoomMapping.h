#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace vellorin {

// The one factor between the table's own pixels, in which the engine, the castings and the
// results count, and the pixels the table is drawn in.
struct ZoomMapping {
    double factor = 1.0;

    int toScreen(int length) const { return static_cast<int>(std::lround(length * factor)); }
    QPoint toScreen(QPoint point) const { return {toScreen(point.x()), toScreen(point.y())}; }
    QSize toScreen(QSize size) const { return {toScreen(size.width()), toScreen(size.height())}; }

    int toTable(int length) const { return static_cast<int>(std::lround(length / factor)); }
    QPoint toTable(QPoint point) const { return {toTable(point.x()), toTable(point.y())}; }
    QSize toTable(QSize size) const { return {toTable(size.width()), toTable(size.height())}; }
    QRect toTable(const QRect& rect) const {
        return rect.isNull() ? QRect() : QRect(toTable(rect.topLeft()), toTable(rect.size()));
    }
};

} // namespace vellorin
