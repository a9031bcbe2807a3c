/*
 * Finds places for windows. placeBeside tries lefts and tops on an 8-pixel grid across the
 * available area, plus spots snug against each avoided rectangle and the spot centred on the
 * table. It keeps the one whose cost compares lowest, ordered first by covering the spread's
 * middle, then by area overlapped, then by squared distance from the table's centre. ontoScreen
 * keeps a remembered frame whose title strip can be grasped on some screen, and otherwise clamps
 * it into the available area.
 */
#include "widgets/WindowPlacement.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace vellorin {

namespace {

// Candidate places are tried on this grid and along the edges of what is to be avoided.
constexpr int placeStep = 8;
// Enough of a title bar to take hold of.
constexpr QSize titleGrip(64, 16);

std::int64_t area(const QRect& rect) {
    // 64-bit, so large rectangles cannot overflow; an empty intersection counts as zero.
    return rect.isEmpty() ? 0 : std::int64_t(rect.width()) * rect.height();
}

std::int64_t overlap(const QRect& a, const QRect& b) {
    return area(a & b);
}

// The lefts (or tops) worth trying between `lowest` and `highest`: the grid and the places
// snug beside each edge.
std::vector<int> candidates(int lowest, int highest, const std::vector<int>& snug) {
    std::vector<int> places;
    for (int place = lowest; place < highest; place += placeStep)
        places.push_back(place);
    // The grid stops short of highest, which is then added itself: lowest 0 and highest 20 give 0,
    // 8, 16, 20.
    places.push_back(highest);
    for (int place : snug)
        if (place >= lowest && place <= highest)
            places.push_back(place);
    return places;
}

} // namespace

void bringForward(QWidget& window) {
    // A maximised window is not even raised.
    if (window.isMaximized())
        return;
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

QPoint placeBeside(QSize frame, const WindowSurroundings& around) {
    const QRect& screen = around.available;
    const int w = frame.width();
    const int h = frame.height();
    std::vector<QRect> avoided = around.openWindows;
    if (!around.spread.isEmpty())
        avoided.push_back(around.spread);
    std::vector<int> snugLefts;
    std::vector<int> snugTops;
    for (const QRect& rect : avoided) {
        // QRect's right and bottom are inclusive, hence the +1; left() - w puts the new frame's
        // right edge just left of the rectangle.
        snugLefts.insert(snugLefts.end(), {rect.left() - w, rect.right() + 1});
        snugTops.insert(snugTops.end(), {rect.top() - h, rect.bottom() + 1});
    }
    const QPoint centred = around.tableFrame.center() - QPoint(w / 2, h / 2);
    snugLefts.push_back(centred.x());
    snugTops.push_back(centred.y());
    // A frame wider than the screen gets the screen's left as its only grid spot.
    const int highestLeft = std::max(screen.left(), screen.right() + 1 - w);
    const int highestTop = std::max(screen.top(), screen.bottom() + 1 - h);

    const QPoint middle = around.spread.center();
    using Cost = std::tuple<bool, std::int64_t, std::int64_t>;
    Cost best{true, INT64_MAX, INT64_MAX};
    QPoint bestPlace = centred;
    for (int left : candidates(screen.left(), highestLeft, snugLefts))
        for (int top : candidates(screen.top(), highestTop, snugTops)) {
            const QRect place(left, top, w, h);
            std::int64_t covered = overlap(place, around.spread);
            for (const QRect& open : around.openWindows)
                covered += overlap(place, open);
            const QPoint offCentre = place.center() - around.tableFrame.center();
            // The tuple compares in order, and false sorts before true, so keeping off the
            // spread's middle outranks any amount of overlap.
            const Cost cost{!around.spread.isEmpty() && place.contains(middle), covered,
                            std::int64_t(offCentre.x()) * offCentre.x() +
                                std::int64_t(offCentre.y()) * offCentre.y()};
            if (cost < best) {
                best = cost;
                bestPlace = place.topLeft();
            }
        }
    return bestPlace;
}

QPoint ontoScreen(const QRect& frame, const std::vector<QRect>& screens, const QRect& available) {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleGrip.height()));
    for (const QRect& screen : screens) {
        const QRect held = titleBar & screen;
        // A narrow frame needs its whole width held, a wider one 64 pixels; 16 pixels of height
        // are needed either way.
        if (held.width() >= std::min(titleGrip.width(), frame.width()) &&
            held.height() >= titleGrip.height())
            return frame.topLeft();
    }
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {left, top};
}

} // namespace vellorin
