#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace vellorin {

// Brings an open window forward, as every command does for the window it opens: a
// minimised window is restored and activated, a normal one activated, a maximised one left
// as it is.
void bringForward(QWidget& window);

// What a new window is placed among, in desktop coordinates.
struct WindowSurroundings {
    QRect available;                // the screen's area for windows
    QRect tableFrame;               // the table window's frame
    QRect spread;                   // what the casting on the table covers; empty without one
    std::vector<QRect> openWindows; // the frames of the tool windows already open
};

// The top left corner of a new window's frame, on the screen: off the middle of the spread
// where the screen leaves room for that, covering as little of the spread and of the open
// windows as it can, and near the table's middle. Window systems pull a new window wholly
// onto the screen, so no place beyond its edges is offered.
QPoint placeBeside(QSize frame, const WindowSurroundings& around);

// A remembered frame whose title bar lies on none of `screens` (a screen unplugged, a
// smaller one) is moved onto `available`; one that can be grasped stays where it is.
QPoint ontoScreen(const QRect& frame, const std::vector<QRect>& screens, const QRect& available);

} // namespace vellorin
