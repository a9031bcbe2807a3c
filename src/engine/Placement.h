#pragma once

#include <QPoint>
#include <QSize>

namespace vellorin {

// Where an item stored by its centre goes. Cards and labels drop the half pixel of an odd
// size (left = x - trunc(width / 2)); names and the special cards are placed at
// x - width / 2 with the half pixel rounded down.
inline QPoint cardTopLeft(QPoint centre, QSize size) {
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2};
}

inline QPoint nameTopLeft(QPoint centre, QSize size) {
    const auto half = [](int length) { return length % 2 == 0 ? length / 2 : length / 2 + 1; };
    return {centre.x() - half(size.width()), centre.y() - half(size.height())};
}

// The centres the two placements were given, back from where an item lies.
inline QPoint cardCentre(QPoint topLeft, QSize size) {
    return {topLeft.x() + size.width() / 2, topLeft.y() + size.height() / 2};
}

inline QPoint nameCentre(QPoint topLeft, QSize size) {
    const auto half = [](int length) { return length % 2 == 0 ? length / 2 : length / 2 + 1; };
    return {topLeft.x() + half(size.width()), topLeft.y() + half(size.height())};
}

} // namespace vellorin
