/*
 * Checks the picture-turning helpers against Qt's own rotation, using a picture in which every
 * pixel can be told apart. A turn can be made in one go with turnedPicture, or built up band by
 * band with turnCanvas and turnRows. turnRowsPerFrame picks the band size so that a turn finishes
 * within a given number of frames.
 */
#include "table/PictureTurns.h"

#include "support/QtPrinters.h"

#include <QTransform>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A 40 x 60 picture whose every pixel differs from the others.
QImage numberedPicture() {
    // Red is x * 6 and green is y * 4, so each pixel's (x, y) can be read back from its colour and
    // no two pixels are equal.
    QImage picture(40, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 4, (x + y) % 256));
    return picture;
}

TEST(PictureTurns, EachTurnPutsTheTopLeftPixelInItsCorner) {
    struct Case {
        PictureTurn turn;
        QSize size;
        QPoint topLeftGoesTo;
        int qtDegrees; // the same turn as the toolkit makes it
    };
    // A right quarter turn puts the old top-left pixel in the top-right corner, (59, 0) of the 60
    // x 40 result. A left quarter turn puts it bottom-left and a half turn puts it bottom-right.
    const Case cases[] = {
        {PictureTurn::RightQuarter, {60, 40}, {59, 0}, 90},
        {PictureTurn::LeftQuarter, {60, 40}, {0, 39}, 270},
        {PictureTurn::Half, {40, 60}, {39, 59}, 180},
    };
    const QImage source = numberedPicture();
    for (const Case& c : cases) {
        const QImage turned = turnedPicture(source, c.turn);
        EXPECT_EQ(turned.size(), c.size) << c.qtDegrees;
        EXPECT_EQ(turnedSize(source.size(), c.turn), c.size) << c.qtDegrees;
        EXPECT_EQ(turned.pixel(c.topLeftGoesTo), source.pixel(0, 0)) << c.qtDegrees;
        // QTransform().rotate takes degrees clockwise on screen, so 90 here is the same turn as
        // RightQuarter.
        EXPECT_EQ(turned, source.transformed(QTransform().rotate(c.qtDegrees)))
            << "every pixel, " << c.qtDegrees;
    }
}

TEST(PictureTurns, TurnsUndoEachOther) {
    const QImage source = numberedPicture();
    const QImage half = turnedPicture(source, PictureTurn::Half);
    EXPECT_EQ(turnedPicture(half, PictureTurn::Half), source);
    EXPECT_EQ(
        turnedPicture(turnedPicture(source, PictureTurn::RightQuarter), PictureTurn::LeftQuarter),
        source);
}

// A turn grows a band of rows at a time on a black ground.
TEST(PictureTurns, RowsCopiedSoFarShowOnABlackGround) {
    const QImage source = numberedPicture();
    // The canvas already has the turned size, 60 x 40, and starts black.
    QImage canvas = turnCanvas(source, PictureTurn::RightQuarter);
    EXPECT_EQ(canvas.size(), QSize(60, 40));
    // Rows from 0 up to but not including 10 are copied. Row 9 lands in column 59 - 9 = 50, so
    // source pixel (39, 9) appears at (50, 39).
    turnRows(source, 0, 10, PictureTurn::RightQuarter, canvas);
    // Source row y lands in column 59 - y.
    EXPECT_EQ(canvas.pixel(59, 5), source.pixel(5, 0));
    EXPECT_EQ(canvas.pixel(50, 39), source.pixel(39, 9));
    EXPECT_EQ(canvas.pixel(49, 0), qRgb(0, 0, 0)) << "row 10 not yet";
    // An end past the last row is expected to stop at row 59, leaving the canvas equal to a full
    // turn.
    turnRows(source, 10, 100, PictureTurn::RightQuarter, canvas);
    EXPECT_EQ(canvas, turnedPicture(source, PictureTurn::RightQuarter)) << "a band past the end";
}

TEST(PictureTurns, RowsPerFrameKeepATurnWithinItsFrames) {
    // The expected bands match rows / 100 rounded up, with at least 1: 101 rows give 2 and 1000
    // rows give 10.
    const std::pair<int, int> rowsAndBand[] = {{0, 1}, {72, 1}, {100, 1}, {101, 2}, {1000, 10}};
    for (const auto& [rows, band] : rowsAndBand)
        EXPECT_EQ(turnRowsPerFrame(rows, 100), band) << rows;
}

} // namespace
} // namespace vellorin
