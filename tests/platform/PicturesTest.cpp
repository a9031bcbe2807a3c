#include "platform/Pictures.h"

#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;

// A 1 x 1 GIF whose one pixel is red.
const QByteArray redPixelGif = QByteArray::fromHex("474946383961010001008000"
                                                   "00ff0000000000"
                                                   "2c00000000010001000002024401003b");

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void writeImage(const ScratchProgramFolder& folder, const QString& name, const QImage& image,
                const char* format) {
    ASSERT_TRUE(image.save(folder.path(name), format));
}

TEST(Pictures, LaterExtensionsWinAndMissingOnesChangeNothing) {
    ScratchProgramFolder folder;
    folder.writeBytes("PICT/ALL.GIF", redPixelGif);
    writeImage(folder, "PICT/ALL.JPG", filled({4, 4}, Qt::green), "JPG");
    writeImage(folder, "PICT/ALL.BMP", filled({5, 3}, Qt::blue), "BMP");
    folder.writeBytes("PICT/GIFJPG.GIF", redPixelGif);
    writeImage(folder, "PICT/GIFJPG.JPG", filled({4, 4}, Qt::green), "JPG");
    folder.writeBytes("PICT/ONLY.GIF", redPixelGif);

    QImage picture;
    EXPECT_TRUE(loadPictureFile("PICT/ALL", picture));
    EXPECT_EQ(picture.size(), QSize(5, 3));
    EXPECT_TRUE(loadPictureFile("PICT/GIFJPG", picture));
    EXPECT_EQ(picture.size(), QSize(4, 4));
    EXPECT_TRUE(loadPictureFile("pict/only", picture)) << "names match without regard to case";
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));

    EXPECT_FALSE(loadPictureFile("PICT/NONE", picture));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
}

TEST(Pictures, AFileThatIsNoPictureLeavesTheTargetAsItWas) {
    ScratchProgramFolder folder;
    folder.writeBytes("PICT/BROKEN.BMP", "BM not really a bitmap");
    QImage picture = filled({2, 2}, Qt::yellow);
    EXPECT_FALSE(loadPicture(folder.path("PICT/BROKEN.BMP"), picture));
    EXPECT_EQ(picture.size(), QSize(2, 2));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::yellow));
}

TEST(Pictures, SavedAsBmpAndReadBack) {
    ScratchProgramFolder folder;
    QImage picture = filled({7, 3}, Qt::white);
    picture.setPixelColor(6, 2, QColor(10, 20, 30));
    folder.writeBytes("結果.BMP", "an older picture");

    ASSERT_EQ(savePictureAsBmp(picture, folder.path("結果.BMP")), std::nullopt);
    EXPECT_TRUE(folder.readBytes("結果.BMP").startsWith("BM"));
    QImage read;
    ASSERT_TRUE(loadPicture(folder.path("結果.BMP"), read));
    EXPECT_EQ(read.size(), QSize(7, 3));
    EXPECT_EQ(read.pixelColor(6, 2), QColor(10, 20, 30));
}

} // namespace
} // namespace vellorin
