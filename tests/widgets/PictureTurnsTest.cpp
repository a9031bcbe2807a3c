#include "widgets/PictureTurns.h"

#include "support/QtPrinters.h"

#include <QTransform>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A 40 x 60 picture whose every pixel differs from the others.
QImage numberedPicture() {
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

// A turn grows a band of rows at a time: source row y of a right quarter turn is column
// width - 1 - y of the turned picture, so its first rows make its right edge.
TEST(PictureTurns, TheRowsMadeSoFarAreOneSideOfTheTurnedPicture) {
    struct Case {
        PictureTurn turn;
        int rows;
        QRect made;
    };
    const Case cases[] = {
        {PictureTurn::RightQuarter, 10, {50, 0, 10, 40}},
        {PictureTurn::LeftQuarter, 10, {0, 0, 10, 40}},
        {PictureTurn::Half, 10, {0, 50, 40, 10}},
        {PictureTurn::RightQuarter, 0, {60, 0, 0, 40}},
        {PictureTurn::Half, 100, {0, 0, 40, 60}},
    };
    for (const Case& c : cases) {
        // The rows made so far are white on black; turned, the white is their part.
        QImage marked(40, 60, QImage::Format_RGB32);
        marked.fill(Qt::black);
        for (int y = 0; y < std::min(c.rows, 60); ++y)
            for (int x = 0; x < 40; ++x)
                marked.setPixel(x, y, qRgb(255, 255, 255));
        const QImage turned = turnedPicture(marked, c.turn);
        QRect white;
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                if (turned.pixel(x, y) == qRgb(255, 255, 255))
                    white |= QRect(x, y, 1, 1);
        const QRect made = turnedRows(marked.size(), c.rows, c.turn);
        EXPECT_EQ(made, c.made) << c.rows;
        EXPECT_EQ(white, made.isEmpty() ? QRect() : made) << c.rows;
    }
}

// Pictures of every kind turn as 32-bit pixels, a transparent one keeping its alpha.
TEST(PictureTurns, AnyPictureTurnsToPlainPixels) {
    QImage indexed = numberedPicture().convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(turnedPicture(indexed, PictureTurn::Half).format(), QImage::Format_RGB32);
    QImage clear(4, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QImage turned = turnedPicture(clear, PictureTurn::LeftQuarter);
    EXPECT_EQ(turned.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(turned.pixel(1, 3)), 0);
}

TEST(PictureTurns, RowsPerFrameKeepATurnWithinItsFrames) {
    const std::pair<int, int> rowsAndBand[] = {{0, 1}, {72, 1}, {100, 1}, {101, 2}, {1000, 10}};
    for (const auto& [rows, band] : rowsAndBand)
        EXPECT_EQ(turnRowsPerFrame(rows, 100), band) << rows;
}

} // namespace
} // namespace vellorin
