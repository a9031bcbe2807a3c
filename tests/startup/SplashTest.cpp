/*
 * Tests the startup splash window: its plain look when there is no splash image, that the title
 * fits at the Japanese substitute fonts, and how a supplied picture is scaled. The fixture gives
 * each test an empty scratch program folder. On teardown it closes any open splash and waits until
 * SplashWindow::current() is null, so no splash carries over into the next test.
 */
#include "datafiles/ProgramData.h"
#include "platform/FontSubstitutes.h"
#include "startup/SplashWindow.h"
#include "support/ScratchProgramFolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;

const QColor yellow(255, 255, 0);
const QColor green(0, 255, 0);

class Splash : public ::testing::Test {
protected:
    ~Splash() override {
        SplashWindow::closeOpen();
        EXPECT_TRUE(QTest::qWaitFor([] { return SplashWindow::current() == nullptr; }));
    }

    ScratchProgramFolder folder;
};

// Counts pixels of exactly that colour, with both edges included, since QRect's right() and
// bottom() are the last pixel. For example, belowTitle covers x 0..599 and y 150..299, which is
// 90000 pixels.
int countPixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

TEST_F(Splash, WithoutSplashImageIsAYellowAreaWithTheTitleInGreen) {
    SplashWindow* splash = SplashWindow::open();
    ASSERT_EQ(SplashWindow::current(), splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->size(), QSize(600, 300));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // A tolerance of 1 covers the integer rounding in centring.
    EXPECT_NEAR(splash->geometry().center().x(), screenCentre.x(), 1);
    EXPECT_NEAR(splash->geometry().center().y(), screenCentre.y(), 1);

    const QImage drawn = splash->grab().toImage();
    const QRect titleLines(0, 0, 600, 100);
    const QRect belowTitle(0, 150, 600, 150);
    // The title band only needs some green drawn; everything from y = 150 down must be yellow, so
    // 600 * 150 = 90000 pixels.
    EXPECT_GT(countPixels(drawn, titleLines, green), 200);
    EXPECT_EQ(countPixels(drawn, belowTitle, yellow), 600 * 150);
}

// The title's two lines are whole at the IPA fonts the program draws them in.
TEST_F(Splash, TheTitleIsWholeAtTheShippedFonts) {
    installJapaneseFontSubstitutes();
    SplashWindow* splash = SplashWindow::open();
    const QFontMetrics metrics(splash->font());
    for (const char* line : {"Vellorin", "Cartomancy System for Windows."})
        EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(line)), splash->width()) << line;
    // Two stacked lines need twice the line height.
    EXPECT_LE(2 * metrics.height(), splash->height());
}

TEST_F(Splash, StretchesTheSplashImageWithPlainPixels) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The left half, x 0..19, stays blue and the right half, x 20..39, becomes red.
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::red);
    ASSERT_TRUE(picture.save(folder.path("PICT/OPEN.BMP"), "BMP"));
    QImage older(5, 5, QImage::Format_RGB32);
    older.fill(Qt::black);
    // Both files exist; the 120x90 size checked below can come only from the 40x30 BMP, not the
    // 5x5 JPG.
    ASSERT_TRUE(older.save(folder.path("PICT/OPEN.JPG"), "JPG")); // replaced by the BMP

    SplashWindow* splash = SplashWindow::open();
    // 40x30 scaled three times gives 120x90.
    EXPECT_EQ(splash->size(), QSize(120, 90));
    const QImage drawn = splash->grab().toImage();
    // Picture column 20 lands at x 60, so x 59 is the last blue pixel and x 60 the first red one;
    // exact colours on both sides show no blending at the edge.
    EXPECT_EQ(drawn.pixelColor(59, 89), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(60, 89), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(119, 89), QColor(Qt::red));
}

} // namespace
} // namespace vellorin
