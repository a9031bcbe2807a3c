/*
 * Checks LabelButton through its signals and palette. Pressing or releasing any mouse button emits
 * pressed or released with that button, and clicked fires only for a left release inside the
 * button. setLooks and showSelectedLook move the palette and background fill between two looks. A
 * look with values the button cannot read leaves the previous look in place.
 */
#include "table/LabelButton.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

QString colourNumber(int red, int green, int blue) {
    // Packs the channels with red in the low byte, the same way the button reads colour numbers:
    // colourNumber(0, 255, 0) is 65280 and colourNumber(0, 0, 192) is 12582912.
    return QString::number(red + 256 * green + 65536 * blue);
}

TEST(LabelButton, ReportsPressReleaseAndClick) {
    LabelButton button("結果一覧表示", nullptr);
    button.resize(121, 15);
    QSignalSpy pressed(&button, &LabelButton::pressed);
    QSignalSpy released(&button, &LabelButton::released);
    QSignalSpy clicked(&button, &LabelButton::clicked);

    // A right press and release are counted by pressed and released but must not count as a click.
    QTest::mousePress(&button, Qt::RightButton, {}, {10, 5});
    QTest::mouseRelease(&button, Qt::RightButton, {}, {10, 5});
    QTest::mousePress(&button, Qt::LeftButton, {}, {10, 5});
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {10, 5});

    ASSERT_EQ(pressed.size(), 2);
    // Each pressed and released emission carries the mouse button as its first argument, read back
    // here as a Qt::MouseButton.
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1) << "only the left button clicks";
}

TEST(LabelButton, LettingGoOutsideIsNoClick) {
    LabelButton button("終了", nullptr);
    button.resize(121, 15);
    QSignalSpy released(&button, &LabelButton::released);
    QSignalSpy clicked(&button, &LabelButton::clicked);

    QTest::mousePress(&button, Qt::LeftButton, {}, {10, 5});
    // y 40 is below the 15-pixel-high button, so the release lands outside it.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {10, 40});

    EXPECT_EQ(released.size(), 1);
    EXPECT_EQ(clicked.size(), 0);
}

TEST(LabelButton, SwitchesBetweenNormalAndSelectedLooks) {
    LabelButton button("基本設定", nullptr);
    EXPECT_EQ(button.alignment(), Qt::AlignCenter);
    const LabelLook normal{colourNumber(0, 255, 0), colourNumber(0, 0, 0), "0"};
    const LabelLook selected{colourNumber(0, 0, 192), colourNumber(0, 255, 255), "1"};
    button.setLooks(normal, selected);
    // setLooks applies the normal look at once, without waiting for a showSelectedLook call.
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_FALSE(button.autoFillBackground());

    button.showSelectedLook(true);
    EXPECT_TRUE(button.showsSelectedLook());
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(button.palette().color(QPalette::Window), QColor(0, 255, 255));
    // Only the selected look is expected to fill the background, so turning back to normal must
    // switch the fill off again.
    EXPECT_TRUE(button.autoFillBackground());

    button.showSelectedLook(false);
    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_FALSE(button.autoFillBackground());
}

TEST(LabelButton, UnreadableColoursAndStylesKeepTheLookBefore) {
    LabelButton button("終了", nullptr);
    button.setLooks({colourNumber(0, 255, 0), colourNumber(10, 20, 30), "1"}, {});
    // 16777216 is one more than the largest value colourNumber can produce (255 + 256 * 255 +
    // 65536 * 255 = 16777215), so this back colour cannot be read.
    button.setLooks({"", "16777216", "2"}, {});

    EXPECT_EQ(button.palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(button.palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_TRUE(button.autoFillBackground());
}

} // namespace
} // namespace vellorin
