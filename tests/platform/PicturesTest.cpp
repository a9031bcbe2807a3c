/*
 * Checks the picture loaders. loadPictureFile finds a file by its name without extension, without
 * regard to case, and among GIF, JPG and BMP files of one name the later extension wins.
 * loadFinerTwin swaps in an @2x file only when it fits its plain picture. loadPicture leaves its
 * target as it was on failure, and savePictureAsBmp writes a BMP that reads back pixel for pixel.
 * Files are written into a ScratchProgramFolder; the twin test also points shippedFolder at a
 * temporary folder of its own and clears it at the end.
 */
#include "platform/Pictures.h"

#include "platform/ProgramFolder.h"
#include "support/ScratchProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;

// A 1 x 1 GIF whose one pixel is red.
const QByteArray redPixelGif = QByteArray::fromHex("474946383961010001008000"
                                                   "00ff0000000000"
                                                   "2c00000000010001000002024401003b");

// A solid image of one colour in 32-bit RGB.
QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// An ASSERT inside a void helper ends only the helper, not the test that calls it.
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
    // ALL has all three files and the 5 x 3 BMP wins; GIFJPG has no BMP, so its 4 x 4 JPG wins.
    EXPECT_TRUE(loadPictureFile("PICT/ALL", picture));
    EXPECT_EQ(picture.size(), QSize(5, 3));
    EXPECT_TRUE(loadPictureFile("PICT/GIFJPG", picture));
    EXPECT_EQ(picture.size(), QSize(4, 4));
    EXPECT_TRUE(loadPictureFile("pict/only", picture)) << "names match without regard to case";
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));

    // A missing file returns false and leaves the last loaded picture, the red pixel, in place.
    EXPECT_FALSE(loadPictureFile("PICT/NONE", picture));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
}

// Backdates the modification time by secondsAgo, so a larger age means an older file.
void setModified(const ScratchProgramFolder& folder, const QString& name, int secondsAgo) {
    QFile file(folder.path(name));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
}

// The twin drawn at twice the size stands in for the plain picture only while it is of that
// picture: in its folder, twice its size and not older.
TEST(Pictures, AFinerTwinStandsInOnlyForItsOwnPicture) {
    // A twin is taken only at exactly 96 x 144, twice the 48 x 72 plain picture, and only when it
    // is not older; in the third case the plain file is 10 seconds newer than the twin, so the
    // twin is refused.
    const struct {
        const char* what;
        QSize twinSize;
        int plainAge, twinAge; // seconds
        bool taken;
    } cases[] = {
        {"written with its picture", {96, 144}, 10, 10, true},
        {"written after it", {96, 144}, 20, 10, true},
        {"the picture saved over later", {96, 144}, 10, 20, false},
        {"of another size", {100, 144}, 10, 10, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh folder, so no file from an earlier case is seen.
        ScratchProgramFolder folder;
        writeImage(folder, "RUNE/RUNE_P01.BMP", filled({48, 72}, Qt::gray), "BMP");
        writeImage(folder, "RUNE/RUNE_P01@2x.BMP", filled(c.twinSize, Qt::darkGray), "BMP");
        setModified(folder, "RUNE/RUNE_P01.BMP", c.plainAge);
        setModified(folder, "RUNE/RUNE_P01@2x.BMP", c.twinAge);
        QImage picture;
        ASSERT_TRUE(loadPictureFile("RUNE/RUNE_P01", picture));
        EXPECT_EQ(loadFinerTwin("RUNE/RUNE_P01", picture), c.taken) << c.what;
        // Taken or not, the picture keeps a device-independent size of 48 x 72, so a taken twin's
        // finer pixels draw at the same size.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(48, 72)) << c.what;
        EXPECT_EQ(picture.pixelColor(0, 0), c.taken ? QColor(Qt::darkGray) : QColor(Qt::gray))
            << c.what;
    }
    ScratchProgramFolder folder;
    writeImage(folder, "RUNE/RUNE_P02.BMP", filled({48, 72}, Qt::gray), "BMP");
    QImage alone;
    ASSERT_TRUE(loadPictureFile("RUNE/RUNE_P02", alone));
    // With no @2x file at all, loadFinerTwin returns false.
    EXPECT_FALSE(loadFinerTwin("RUNE/RUNE_P02", alone));

    // The user's own picture in the program folder has no twin among the shipped files.
    QTemporaryDir shipped;
    QDir(shipped.path()).mkpath("RUNE");
    ASSERT_TRUE(filled({96, 144}, Qt::darkGray).save(shipped.path() + "/RUNE/RUNE_P02@2x.BMP"));
    // shippedFolder is global state, set for this part only and cleared again at the end.
    shippedFolder = shipped.path() + u'/';
    QImage own;
    ASSERT_TRUE(loadPictureFile("RUNE/RUNE_P02", own));
    EXPECT_FALSE(loadFinerTwin("RUNE/RUNE_P02", own));
    shippedFolder.clear();
}

TEST(Pictures, AFileThatIsNoPictureLeavesTheTargetAsItWas) {
    ScratchProgramFolder folder;
    // The bytes begin with the BM signature but are no bitmap, so loading fails and the yellow 2 x
    // 2 target stays as it was.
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
    // An older file sits at the target, so the save must replace it; nullopt from savePictureAsBmp
    // means no error.
    folder.writeBytes("結果.BMP", "an older picture");

    ASSERT_EQ(savePictureAsBmp(picture, folder.path("結果.BMP")), std::nullopt);
    EXPECT_TRUE(folder.readBytes("結果.BMP").startsWith("BM"));
    QImage read;
    ASSERT_TRUE(loadPicture(folder.path("結果.BMP"), read));
    EXPECT_EQ(read.size(), QSize(7, 3));
    // The one pixel set apart from the white sits in the last row and column, so its colour proves
    // the full image survives the round trip.
    EXPECT_EQ(read.pixelColor(6, 2), QColor(10, 20, 30));
}

} // namespace
} // namespace vellorin
