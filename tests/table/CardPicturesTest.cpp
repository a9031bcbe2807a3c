#include "table/CardPictures.h"

#include "shell/platform/Pictures.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(CardPictures, OrientationLetterFollowsRuleThenDrawnOrientation) {
    const struct {
        int rule, reversed, horizontal;
        char letter;
    } cases[] = {
        {0, 0, 0, 'P'}, {0, 1, 0, 'N'}, {0, 0, 1, 'L'}, {0, 1, 1, 'R'}, {1, 1, 0, 'P'},
        {1, 0, 1, 'L'}, {1, 1, 1, 'L'}, {2, 0, 0, 'N'}, {2, 0, 1, 'R'}, {2, 1, 1, 'R'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orientationLetter(c.rule, c.reversed, c.horizontal), QChar(c.letter))
            << c.rule << c.reversed << c.horizontal;
    EXPECT_FALSE(orientationLetter(3, 0, 0));
    EXPECT_FALSE(orientationLetter(0, 0, 2));
}

TEST(CardPictures, FileNamesOfFacesBacksAndDecks) {
    EXPECT_EQ(cardPictureName(1, {}, u'N', 5), "RUNE/RUNE_N/RUNE_N05");
    EXPECT_EQ(cardPictureName(1, {}, u'P', runeBackNumber), "RUNE/RUNE_P/RUNE_P26");
    EXPECT_EQ(cardPictureName(0, pictureSetsOfDeck(2), u'N', 7), "PICT/CARD_N_B/CARD_N07");
    EXPECT_EQ(cardPictureName(0, pictureSetsOfDeck(0), u'R', 12), "PICT/CARD_R/CARD_R12");
    EXPECT_EQ(pictureSetsOfDeck(4).pictureSetL, "CARD_L_D");
}

TEST(CardPictures, BmpWinsOverGifAndAMissingPictureChangesNothing) {
    testing::ScratchProgramFolder folder;
    QDir(folder.path("RUNE")).mkpath("RUNE_P");
    QImage gif(10, 10, QImage::Format_RGB32), bmp(20, 30, QImage::Format_RGB32);
    gif.fill(Qt::red);
    bmp.fill(Qt::blue);
    ASSERT_TRUE(gif.save(folder.path("RUNE/RUNE_P/RUNE_P05.GIF"), "GIF") ||
                gif.save(folder.path("RUNE/RUNE_P/RUNE_P05.GIF"), "PNG"));
    ASSERT_TRUE(bmp.save(folder.path("RUNE/RUNE_P/rune_p05.bmp"), "BMP"));
    QImage target;
    EXPECT_TRUE(LOAD_PICTURE_FILE("RUNE/RUNE_P/RUNE_P05", target));
    EXPECT_EQ(target.size(), QSize(20, 30));

    EXPECT_FALSE(LOAD_PICTURE_FILE("RUNE/RUNE_P/RUNE_P06", target));
    EXPECT_EQ(target.size(), QSize(20, 30));
}

TEST(CardPictures, PlaceholdersAndBarTiles) {
    EXPECT_EQ(placeholderCardBack(false).size(), QSize(40, 72));
    EXPECT_EQ(placeholderCardBack(true).size(), QSize(72, 40));
    const QImage tile = placeholderBarTile();
    EXPECT_EQ(tile.size(), QSize(32, 27));
    const QImage bar = tiledBar(tile, 1024);
    EXPECT_EQ(bar.size(), QSize(1024, 27));
    EXPECT_EQ(bar.pixel(1000, 0), tile.pixel(1000 % 32, 0));
}

TEST(CardPictures, StretchedBackgroundFillsTheClientArea) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.setPixel(319, 199, qRgb(255, 0, 0));
    const QImage stretched = stretchedPicture(picture, QSize(800, 500));
    EXPECT_EQ(stretched.size(), QSize(800, 500));
    EXPECT_EQ(stretched.pixel(799, 499), qRgb(255, 0, 0));
}

} // namespace
} // namespace vellorin
