/*
 * Checks the picture helpers that need no window: names built from deck kind, picture sets, face
 * letter and number; loading a file by name without extension; placeholder backs and bar tiles;
 * and stretching a background to the client area.
 */
#include "table/CardPictures.h"

#include "platform/Pictures.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(CardPictures, FileNamesOfFacesBacksAndDecks) {
    // Rune names ignore the picture sets: folder and file carry the letter, and the number is
    // padded to two digits.
    EXPECT_EQ(cardPictureName(DeckKind::Rune, {}, u'N', 5), "RUNE/RUNE_N/RUNE_N05");
    EXPECT_EQ(cardPictureName(DeckKind::Rune, {}, u'P', runeBackNumber), "RUNE/RUNE_P/RUNE_P26");
    EXPECT_EQ(cardPictureName(DeckKind::Tarot, pictureSetsOfDeck(2), u'N', 7),
              "PICT/CARD_N_B/CARD_N07");
    // Deck 0's sets carry no suffix, while deck 2's end in _B and deck 4's in _D.
    EXPECT_EQ(cardPictureName(DeckKind::Tarot, pictureSetsOfDeck(0), u'R', 12),
              "PICT/CARD_R/CARD_R12");
    EXPECT_EQ(pictureSetsOfDeck(4).pictureSetL, "CARD_L_D");
}

TEST(CardPictures, BmpWinsOverGifAndAMissingPictureChangesNothing) {
    testing::ScratchProgramFolder folder;
    QDir(folder.path("RUNE")).mkpath("RUNE_P");
    QImage gif(10, 10, QImage::Format_RGB32), bmp(20, 30, QImage::Format_RGB32);
    gif.fill(Qt::red);
    bmp.fill(Qt::blue);
    // Writing PNG data under the .GIF name covers Qt builds that have no GIF writer.
    ASSERT_TRUE(gif.save(folder.path("RUNE/RUNE_P/RUNE_P05.GIF"), "GIF") ||
                gif.save(folder.path("RUNE/RUNE_P/RUNE_P05.GIF"), "PNG"));
    ASSERT_TRUE(bmp.save(folder.path("RUNE/RUNE_P/rune_p05.bmp"), "BMP"));
    QImage target;
    // The name goes without extension; the lower-case .bmp is found and wins over the .GIF.
    EXPECT_TRUE(loadPictureFile("RUNE/RUNE_P/RUNE_P05", target));
    EXPECT_EQ(target.size(), QSize(20, 30));

    // A failed load leaves the target as it was, still 20×30.
    EXPECT_FALSE(loadPictureFile("RUNE/RUNE_P/RUNE_P06", target));
    EXPECT_EQ(target.size(), QSize(20, 30));
}

TEST(CardPictures, PlaceholdersAndBarTiles) {
    // A horizontal placeholder swaps 40×72 to 72×40.
    EXPECT_EQ(placeholderCardBack(false).size(), QSize(40, 72));
    EXPECT_EQ(placeholderCardBack(true).size(), QSize(72, 40));
    const QImage tile = placeholderBarTile();
    EXPECT_EQ(tile.size(), QSize(32, 27));
    const QImage bar = tiledBar(tile, 1024);
    EXPECT_EQ(bar.size(), QSize(1024, 27));
    // The tile repeats across the bar: x 1000 takes tile column 1000 mod 32 = 8.
    EXPECT_EQ(bar.pixel(1000, 0), tile.pixel(1000 % 32, 0));
}

TEST(CardPictures, StretchedBackgroundFillsTheClientArea) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.setPixel(319, 199, qRgb(255, 0, 0));
    // Scales to exactly the given size, carrying the red corner pixel to (799, 499).
    const QImage stretched = stretchedPicture(picture, QSize(800, 500));
    EXPECT_EQ(stretched.size(), QSize(800, 500));
    EXPECT_EQ(stretched.pixel(799, 499), qRgb(255, 0, 0));
}

} // namespace
} // namespace vellorin
