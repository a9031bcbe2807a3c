/*
 * Checks the picture generator by running it twice, each run into a fresh temporary folder, once
 * per suite, and then reading back the BMP files it wrote. expectedPictures lists each file by its
 * path below the folder and the size it must have. The tests compare the two runs byte for byte
 * and check that the L, N and R pictures are turns of the P picture. They also check that rune,
 * deck and background pictures all differ from one another, and that each rune tile's corners
 * match its sides. Every test reads only the folders made in SetUpTestSuite.
 */
#include "picturegen/ProgramPictures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin {
namespace {

// One file the generator must write, with the pixel size QImage must report for it.
struct ExpectedPicture {
    QString name; // below the program folder, without ".BMP"
    QSize size;
};

// Zero-pads to two decimal digits, so 7 gives "07", while numbers from 100 up keep all their
// digits.
QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Every picture the program looks for, named as the program names them.
QList<ExpectedPicture> expectedPictures() {
    QList<ExpectedPicture> pictures;
    const QSize upright(48, 72);
    // 26 runes in four orientations each, 104 files in all; for card 3 and letter L the name is
    // RUNE/RUNE_L/RUNE_L03, and the size is the upright 48 x 72 transposed to 72 x 48.
    for (int card = 1; card <= 26; ++card) {
        for (const QChar letter : QStringLiteral("PNLR")) {
            const bool horizontal = letter == u'L' || letter == u'R';
            pictures.append(
                {QStringLiteral("RUNE/RUNE_%1/RUNE_%1%2").arg(letter).arg(twoDigits(card)),
                 horizontal ? upright.transposed() : upright});
        }
    }
    // Five decks in four orientations each, 20 files in all; the empty suffix gives
    // PICT/CARD_P/CARD_P79.
    for (const QString suffix : {"", "_A", "_B", "_C", "_D"}) {
        for (const QChar letter : QStringLiteral("PNLR")) {
            const bool horizontal = letter == u'L' || letter == u'R';
            // The 79 is appended after arg() because QString::arg reads up to two digits after a
            // percent sign, so writing it straight after %2 in the pattern would be read as
            // placeholder %27 followed by 9.
            pictures.append({QStringLiteral("PICT/CARD_%1%2/CARD_%1").arg(letter).arg(suffix) +
                                 QStringLiteral("79"),
                             horizontal ? QSize(80, 48) : QSize(48, 80)});
        }
    }
    for (int number = 1; number <= 10; ++number)
        pictures.append({QStringLiteral("PICT/BACK") + twoDigits(number), QSize(800, 480)});
    pictures.append({QStringLiteral("PICT/BAR_U"), QSize(32, 27)});
    pictures.append({QStringLiteral("PICT/BAR_D"), QSize(32, 27)});
    pictures.append({QStringLiteral("PICT/WAKU"), QSize(240, 310)});
    pictures.append({QStringLiteral("PICT/MENU_BK"), QSize(773, 329)});
    pictures.append({QStringLiteral("PICT/OPEN"), QSize(200, 100)});
    return pictures;
}

// Returns an empty array when the file cannot be opened, which the first test treats as a missing
// picture.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The generator is run twice, each time into an empty folder of its own.
class PictureGenerator : public ::testing::Test {
protected:
    // Each of the two runs gets its own QTemporaryDir and expects writeProgramPictures to return
    // an empty list; the ASSERT leaves the loop at the first run that returns anything.
    static void SetUpTestSuite() {
        for (auto& run : runs) {
            run = std::make_unique<QTemporaryDir>();
            ASSERT_EQ(picturegen::writeProgramPictures(run->path()), QStringList());
        }
    }
    // Resetting the pointers deletes the temporary folders together with everything the generator
    // wrote into them.
    static void TearDownTestSuite() {
        for (auto& run : runs)
            run.reset();
    }
    // Takes a run index, 0 or 1, and a name from expectedPictures, and adds the .BMP extension.
    static QString path(int run, const QString& name) {
        return runs[run]->path() + QLatin1Char('/') + name + QStringLiteral(".BMP");
    }
    // Reads from the first run only; the second run is used only for the byte comparison.
    static QImage picture(const QString& name) { return QImage(path(0, name)); }

    // Static, so both runs are made once and shared by every test of the suite.
    static inline std::unique_ptr<QTemporaryDir> runs[2];
};

TEST_F(PictureGenerator, WritesEveryPictureAtItsSizeAndTheSameBytesOnEveryRun) {
    for (const ExpectedPicture& expected : expectedPictures()) {
        SCOPED_TRACE(expected.name.toStdString());
        const QByteArray first = bytesOf(path(0, expected.name));
        ASSERT_FALSE(first.isEmpty());
        // Decoding as BMP checks that the file is a readable bitmap as well as its size, because a
        // file that does not decode gives a null image whose size cannot match.
        EXPECT_EQ(QImage::fromData(first, "BMP").size(), expected.size);
        // Equal bytes from two separate runs show that the output does not change from one run to
        // the next.
        EXPECT_EQ(bytesOf(path(1, expected.name)), first);
    }
}

TEST_F(PictureGenerator, TurnedPicturesAreTheUprightPictureTurned) {
    // '?' stands for the orientation letter.
    QStringList patterns;
    for (int card = 1; card <= 26; ++card)
        patterns << QStringLiteral("RUNE/RUNE_?/RUNE_?") + twoDigits(card);
    for (const QString suffix : {"", "_A", "_B", "_C", "_D"})
        patterns << QStringLiteral("PICT/CARD_?") + suffix + QStringLiteral("/CARD_?79");
    for (const QString& pattern : patterns) {
        SCOPED_TRACE(pattern.toStdString());
        // Replaces every '?' in the pattern, so the folder's letter and the file's letter change
        // together.
        const auto turn = [&pattern](char16_t letter) {
            return picture(QString(pattern).replace(u'?', letter));
        };
        const QImage upright = turn(u'P');
        const QImage reversed = turn(u'N');
        const QImage horizontal = turn(u'L');
        const QImage horizontalReversed = turn(u'R');
        ASSERT_EQ(reversed.size(), upright.size());
        // The sizes are checked first so that the pixel loops below never read outside the turned
        // images.
        ASSERT_EQ(horizontal.size(), upright.size().transposed());
        ASSERT_EQ(horizontalReversed.size(), horizontal.size());
        const int width = upright.width();
        const int height = upright.height();
        int mismatches = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = upright.pixel(x, y);
                // L is the card turned a quarter clockwise, N and R a half turn further.
                mismatches += reversed.pixel(width - 1 - x, height - 1 - y) != pixel;
                // For a 48 x 72 upright picture, its top-left pixel (0, 0) must appear at (71, 0)
                // in L, which is the top-right corner of the 72 x 48 image, and at (47, 71) in N.
                mismatches += horizontal.pixel(height - 1 - y, x) != pixel;
                // The same pixel must appear at (0, 47) in R, the bottom-left corner of the
                // horizontal image.
                mismatches += horizontalReversed.pixel(y, width - 1 - x) != pixel;
            }
        }
        // Counting the mismatches instead of asserting each pixel keeps a wrong picture to one
        // failure instead of thousands.
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(PictureGenerator, EveryRuneDeckAndBackgroundLooksDifferent) {
    // Compares whole QImage values, so two pictures count as the same only when they match pixel
    // for pixel; the first repeat ends the scan.
    const auto allDistinct = [](const QStringList& names) {
        QList<QImage> seen;
        for (const QString& name : names) {
            const QImage image = picture(name);
            if (seen.contains(image))
                return false;
            seen.append(image);
        }
        return true;
    };
    QStringList runes;
    QStringList decks;
    QStringList backgrounds;
    for (int card = 1; card <= 26; ++card)
        runes << QStringLiteral("RUNE/RUNE_P/RUNE_P") + twoDigits(card);
    for (const QString suffix : {"", "_A", "_B", "_C", "_D"})
        decks << QStringLiteral("PICT/CARD_P") + suffix + QStringLiteral("/CARD_P79");
    for (int number = 1; number <= 10; ++number)
        backgrounds << QStringLiteral("PICT/BACK") + twoDigits(number);
    EXPECT_TRUE(allDistinct(runes));
    EXPECT_TRUE(allDistinct(decks));
    EXPECT_TRUE(allDistinct(backgrounds));
}

// A rune lies on a tile of its own that frames the stone all round, so that it reads as a
// card on every table: the corners beside the rounded stone look like the tile along its
// sides, not like a patch of another colour.
TEST_F(PictureGenerator, RunesLieOnATileWithoutCornersOfAnotherColour) {
    // Two colours count as alike when each of red, green and blue differs by at most 12.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
               std::abs(qBlue(a) - qBlue(b)) <= 12;
    };
    for (int card = 1; card <= 26; ++card) {
        SCOPED_TRACE(card);
        const QImage rune = picture(QStringLiteral("RUNE/RUNE_P/RUNE_P") + twoDigits(card));
        // Corners and side samples are taken two pixels in from the edge, and the sides are
        // sampled at the middle of the left and top edges. Each corner must be alike with both
        // samples.
        const int right = rune.width() - 3, bottom = rune.height() - 3;
        const QRgb sides[] = {rune.pixel(2, rune.height() / 2), rune.pixel(rune.width() / 2, 2)};
        for (const QPoint corner :
             {QPoint(2, 2), QPoint(right, 2), QPoint(2, bottom), QPoint(right, bottom)})
            for (const QRgb side : sides)
                EXPECT_TRUE(near(rune.pixel(corner), side))
                    << "corner " << corner.x() << "," << corner.y();
    }
}

} // namespace
} // namespace vellorin
