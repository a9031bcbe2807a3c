/*
 * Checks bevelLines, which turns a button rectangle, units, look and frame count into an ordered
 * list of coloured lines. The expected lists are built with frame and joined, so a comparison
 * checks both the coordinates and the order in which the lines are drawn. PrintTo lets gtest show
 * failing BevelLine values in a readable form.
 */
#include "widgets/BevelGeometry.h"

#include <gtest/gtest.h>
#include <ostream>

namespace vellorin {

// Declared in the same namespace as BevelLine so gtest finds it by argument-dependent lookup; it
// prints each line as (x,y)-(x,y) #rrggbb.
void PrintTo(const BevelLine& line, std::ostream* out) {
    *out << "(" << line.from.x() << "," << line.from.y() << ")-(" << line.to.x() << ","
         << line.to.y() << ") " << line.colour.name().toStdString();
}

namespace {

const QColor white(255, 255, 255);
const QColor darkBlue(0, 0, 128);
const QColor blueBlack(0, 0, 15);

// A frame as the four lines it is drawn with: left, bottom, right, top.
std::vector<BevelLine> frame(QPoint topLeft, QPoint bottomRight, QColor topLeftColour,
                             QColor bottomRightColour) {
    // Derives the two remaining corners from the ones given.
    const QPoint bottomLeft(topLeft.x(), bottomRight.y());
    const QPoint topRight(bottomRight.x(), topLeft.y());
    // Each line starts where the previous one ended, so the corners where lines meet take the
    // colour of the line drawn later.
    return {{topLeft, bottomLeft, topLeftColour},
            {bottomLeft, bottomRight, bottomRightColour},
            {bottomRight, topRight, bottomRightColour},
            {topRight, topLeft, topLeftColour}};
}

// Takes first by value and appends second, giving the lines of both frames in drawing order.
std::vector<BevelLine> joined(std::vector<BevelLine> first, const std::vector<BevelLine>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// QRect takes x, y, width and height, so this button covers x 85 to 205 and y 6 to 20.
const QRect barButton(85, 6, 121, 15);

// The frame lies one pixel outside each edge: 85 - 1 = 84, 6 - 1 = 5, 205 + 1 = 206 and 20 + 1 =
// 21.
TEST(BevelLines, RaisedBarButtonIsFramedOnePixelOutside) {
    EXPECT_EQ(bevelLines(BevelUnits::Pixels, barButton, BevelLook::Raised, BevelFrame::Single),
              frame({84, 5}, {206, 21}, white, darkBlue));
}

// In pixels a raised double frame repeats the first frame in the same place. A pressed double
// frame is drawn at that position a second time with blue-black in place of dark blue.
TEST(BevelLines, PixelSecondFrameOnlyDeepensThePressedLook) {
    const auto raisedOnce = frame({84, 5}, {206, 21}, white, darkBlue);
    EXPECT_EQ(bevelLines(BevelUnits::Pixels, barButton, BevelLook::Raised, BevelFrame::Double),
              joined(raisedOnce, raisedOnce));

    EXPECT_EQ(bevelLines(BevelUnits::Pixels, barButton, BevelLook::Pressed, BevelFrame::Single),
              frame({84, 5}, {206, 21}, darkBlue, white));
    EXPECT_EQ(bevelLines(BevelUnits::Pixels, barButton, BevelLook::Pressed, BevelFrame::Double),
              joined(frame({84, 5}, {206, 21}, darkBlue, white),
                     frame({84, 5}, {206, 21}, blueBlack, white)))
        << "the last lines drawn leave the top and left blue-black, bottom and right white";
}

// The button covers x 1275 to 3089 and y 90 to 314. The first frame lies 10 twips out on the left
// and top and 1 out on the right and bottom. The second lies 20 further out on the left and top
// and 10 further out on the right and bottom.
TEST(BevelLines, TwipSecondFrameLiesFurtherOut) {
    const QRect button(1275, 90, 1815, 225);
    const auto first = frame({1265, 80}, {3090, 315}, white, darkBlue);
    EXPECT_EQ(bevelLines(BevelUnits::Twips, button, BevelLook::Raised, BevelFrame::Single), first);
    EXPECT_EQ(bevelLines(BevelUnits::Twips, button, BevelLook::Raised, BevelFrame::Double),
              joined(first, frame({1245, 60}, {3100, 325}, white, darkBlue)));
    EXPECT_EQ(bevelLines(BevelUnits::Twips, button, BevelLook::Pressed, BevelFrame::Double),
              joined(frame({1265, 80}, {3090, 315}, darkBlue, white),
                     frame({1245, 60}, {3100, 325}, blueBlack, white)));
}

} // namespace
} // namespace vellorin
