/*
 * Renders real widgets offscreen and reads pixel colours to check that bevels recorded by
 * drawBevel are painted where bevelLines puts them. CommandBar builds a bar with two buttons and a
 * bevel on each. Each test grabs the surface as an image, and the pixels chosen at shared corners
 * show which line was drawn last. TwipWindow shows a plain widget painting bevels by calling
 * paintLabelButtonBevels from its own paintEvent.
 */
#include "widgets/BevelPainting.h"

#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

const QColor white(255, 255, 255);
const QColor darkBlue(0, 0, 128);
const QColor blueBlack(0, 0, 15);
const QColor barColour(0, 0, 64);

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

struct CommandBar {
    // Members are built in declaration order, so the surface exists before the buttons are made
    // its children.
    CommandBar() : surface(), quit("終了", &surface), start("スタート", &surface) {
        surface.resize(480, 27);
        surface.setBackColour(barColour);
        quit.setGeometry(85, 6, 121, 15);
        start.setGeometry(256, 6, 121, 15);
        // The quit button gets a raised single frame and the start button a pressed double frame.
        drawBevel(BevelPlace::Bar, &surface, &quit, BevelLook::Raised, BevelFrame::Single);
        drawBevel(BevelPlace::Bar, &surface, &start, BevelLook::Pressed, BevelFrame::Double);
    }

    BarSurface surface;
    LabelButton quit;
    LabelButton start;
};

TEST(BevelPainting, BarShowsRaisedAndPressedButtons) {
    CommandBar bar;
    const QImage image = bar.surface.grab().toImage();

    // Quit's frame runs from (84,5) to (206,21).
    EXPECT_EQ(pixel(image, 84, 5), white);
    EXPECT_EQ(pixel(image, 84, 13), white);
    EXPECT_EQ(pixel(image, 150, 5), white);
    // (84,21) lies on both the left line and the bottom line.
    EXPECT_EQ(pixel(image, 84, 21), darkBlue) << "the bottom is drawn after the left edge";
    EXPECT_EQ(pixel(image, 150, 21), darkBlue);
    EXPECT_EQ(pixel(image, 206, 13), darkBlue);
    EXPECT_EQ(pixel(image, 206, 5), white) << "the top is drawn last";
    // One pixel beyond the frame on each side keeps the bar colour.
    EXPECT_EQ(pixel(image, 83, 13), barColour);
    EXPECT_EQ(pixel(image, 207, 13), barColour);

    // Start covers x 256 to 376, so its frame runs from 255 to 377. The second, blue-black pass
    // leaves the left and top blue-black and the bottom and right white.
    EXPECT_EQ(pixel(image, 255, 13), blueBlack);
    EXPECT_EQ(pixel(image, 300, 5), blueBlack);
    EXPECT_EQ(pixel(image, 300, 21), white);
    EXPECT_EQ(pixel(image, 377, 13), white);
}

// Drawing quit's bevel again as pressed replaces its colours, and hiding start removes its frame
// on the next grab.
TEST(BevelPainting, BevelsFollowTheButtonsAcrossRepaints) {
    CommandBar bar;
    bar.start.hide();
    drawBevel(BevelPlace::Bar, &bar.surface, &bar.quit, BevelLook::Pressed, BevelFrame::Single);
    const QImage image = bar.surface.grab().toImage();

    EXPECT_EQ(pixel(image, 84, 13), darkBlue);
    EXPECT_EQ(pixel(image, 206, 13), white);
    EXPECT_EQ(pixel(image, 255, 13), barColour) << "a hidden button leaves no frame";
}

// The red 100 by 20 picture lies at the top-left under the bevel. The bar colour shows outside the
// picture, and the left edge of the frame at x = 9 is painted over the picture.
TEST(BevelPainting, BackgroundPictureLiesUnderTheBevels) {
    QImage picture(100, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    BarSurface surface;
    surface.resize(150, 27);
    surface.setBackColour(barColour);
    surface.setBackgroundPicture(picture);
    LabelButton button("終了", &surface);
    button.setGeometry(10, 6, 121, 15);
    drawBevel(BevelPlace::Bar, &surface, &button, BevelLook::Raised, BevelFrame::Single);
    const QImage image = surface.grab().toImage();

    EXPECT_EQ(pixel(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(pixel(image, 9, 10), white);
    EXPECT_EQ(pixel(image, 99, 19), QColor(Qt::red));
    EXPECT_EQ(pixel(image, 140, 10), barColour);
    EXPECT_EQ(pixel(image, 50, 24), barColour);
}

// A window measured in twips, painting the bevels of its buttons.
class TwipWindow : public QWidget {
protected:
    // Fills the window with gray first, so any pixel left gray after painting had no frame drawn
    // on it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        paintLabelButtonBevels(*this, painter);
    }
};

// The button covers x 20 to 79 in pixels while its bevel is kept in twips. The first frame lands
// at x 19 and 80 and the second at 18 and 81, with its top at y 8 and its bottom at y 31. Pixels
// 17 and 82 stay gray.
TEST(BevelPainting, TwipFramesLandOnTheNearestPixels) {
    TwipWindow window;
    window.resize(120, 60);
    LabelButton close("閉じる", &window);
    close.setGeometry(20, 10, 60, 20);
    drawBevel(BevelPlace::Window, &window, &close, BevelLook::Pressed, BevelFrame::Double);
    const QImage image = window.grab().toImage();

    EXPECT_EQ(pixel(image, 19, 20), darkBlue);
    EXPECT_EQ(pixel(image, 80, 20), white);
    EXPECT_EQ(pixel(image, 18, 20), blueBlack);
    EXPECT_EQ(pixel(image, 50, 8), blueBlack);
    EXPECT_EQ(pixel(image, 81, 20), white);
    EXPECT_EQ(pixel(image, 50, 31), white);
    EXPECT_EQ(pixel(image, 17, 20), QColor(Qt::gray));
    EXPECT_EQ(pixel(image, 82, 20), QColor(Qt::gray));
}

} // namespace
} // namespace vellorin
