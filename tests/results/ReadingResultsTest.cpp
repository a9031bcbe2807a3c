/*
 * Tests ReadingResults on the ResultsOnATable fixture. record stores a draw as the newest history
 * record, emits resultRecorded and shows the result. show(n) shows an older result.
 * writePictureAndPage saves the table as 結果.BMP and 結果.HTM, with an image map of card places.
 * While the picture is taken, the bars and the meaning display in use are hidden, and afterwards
 * they show again. Write failures reach the fixture's messages as a single message.
 */
#include "ResultsOnATable.h"
#include "datafiles/HistoryRing.h"
#include "datafiles/RecordText.h"
#include "platform/Pictures.h"
#include "support/ChildRun.h"
#include "support/QtPrinters.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"

#include <QDir>
#include <QSignalSpy>

namespace vellorin {
namespace {

using testing::ResultsOnATable;

class Results : public ResultsOnATable {};

TEST_F(Results, EachDrawBecomesTheNewestResultAndTheOneShown) {
    // The spy counts resultRecorded emissions, so exactly one must follow one record.
    QSignalSpy recorded(&results, &ReadingResults::resultRecorded);
    const auto [casting, reading] = layOutReading();
    results.record(casting, reading, 2);
    ASSERT_EQ(recorded.size(), 1);
    const QString newest = program.history.historyRecords[historySlot(program.history, 0)];
    EXPECT_TRUE(newest.contains("[スリールーン]"));
    // A position label is shown padded with two spaces on each side inside brackets.
    EXPECT_TRUE(results.text().contains("[  現在  ]"));

    Casting other = casting;
    // Relabelling position 2 on the second record makes the two results distinguishable in the
    // shown text.
    other.position(2).label = QStringLiteral("今");
    results.record(other, reading, 2);
    // show(1) goes one result back, to the first record, whose position 2 still reads 現在.
    EXPECT_TRUE(results.show(1));
    EXPECT_TRUE(results.text().contains("[  現在  ]"));
    // show returns false for a slot with no result and leaves the shown text unchanged.
    EXPECT_FALSE(results.show(5)) << "an empty slot";
    EXPECT_TRUE(results.text().contains("[  現在  ]")) << "leaves the shown result as it was";
}

// The picture leaves out both bars of the table window and the meaning display in use;
// what was showing shows again afterwards.
TEST_F(Results, ThePictureOfTheTableAndThePageWithItsAreas) {
    const auto [casting, reading] = layOutReading();
    results.record(casting, reading, 2);
    table.placeMeaningPanel({500, 100});
    table.showMeaningPanel();
    results.writePictureAndPage(casting);

    QImage picture;
    ASSERT_TRUE(loadPicture(folder.path("結果.BMP"), picture));
    // The picture is 800 wide and loses 54 rows of bars, 27 of them above, so table y 110 is
    // picture y 83.
    EXPECT_EQ(picture.size(), QSize(800, 480 - 54));
    EXPECT_EQ(picture.pixelColor(510, 110 - 27), table.grab().toImage().pixelColor(510, 110))
        << "the table shows where the panel lay";
    EXPECT_TRUE(testing::inside(table).meaningPanel()->isVisible());

    const QString page = readTextFile(folder.path("結果.HTM"));
    EXPECT_TRUE(page.contains("<IMG SRC=\"結果.BMP\""));
    const QRect third = table.cardPlace(3);
    // QRect::right() and bottom() are inclusive, so 1 is added to give exclusive edges. Every y is
    // shifted up 27 rows to picture coordinates: a card at top 127 with bottom 226 becomes 100 and
    // 200.
    EXPECT_TRUE(page.contains(QStringLiteral("COORDS=\"%1,%2,%3,%4\" HREF=\"#3\"")
                                  .arg(third.left())
                                  .arg(third.top() - 27)
                                  .arg(third.right() + 1)
                                  .arg(third.bottom() + 1 - 27)));
    // Card 3's area is written before card 1's.
    EXPECT_LT(page.indexOf("HREF=\"#3\""), page.indexOf("HREF=\"#1\""));
    EXPECT_TRUE(page.endsWith("-->\r\n\r\n")) << "its last line, then the empty line";

    results.writePage();
    // writePage on its own writes the page with no image map.
    EXPECT_FALSE(readTextFile(folder.path("結果.HTM")).contains("<MAP"));
}

// On a screen scaled twice the picture still has one pixel per table pixel, so that the
// page's areas lie on their cards.
TEST_F(Results, OnAScaledScreenThePictureHasTheTablesOwnPixels) {
    // The test is run again in a child process scaled by 2. When this call returns true, this run
    // stops.
    if (testing::runAsChildWith("QT_SCALE_FACTOR", "2"))
        return;
    ASSERT_EQ(table.devicePixelRatioF(), 2.0);
    const auto [casting, reading] = layOutReading();
    results.record(casting, reading, 2);
    results.writePictureAndPage(casting);
    QImage picture;
    ASSERT_TRUE(loadPicture(folder.path("結果.BMP"), picture));
    EXPECT_EQ(picture.size(), QSize(800, 480 - 54));
    const QRect third = table.cardPlace(3);
    const QImage grabbed = table.grab().toImage();
    // The grab holds device pixels, so table point p lies at 2p in the grab, while in the picture
    // it lies at p shifted up 27 rows.
    EXPECT_EQ(picture.pixelColor(third.center() - QPoint(0, 27)),
              grabbed.pixelColor(third.center() * 2))
        << "the card lies where the page's area says";
}

TEST_F(Results, APictureAndPageThatCannotBeWrittenAreNamedInOneMessage) {
    const auto [casting, reading] = layOutReading();
    results.record(casting, reading, 2);
    // Folders stand where the files are to be written.
    QDir(folder.path("")).mkdir("結果.BMP");
    QDir(folder.path("")).mkdir("結果.HTM");
    // Earlier messages are cleared so that only the failed writes are counted. Both files must
    // appear in one message, the BMP first, each followed by CRLF and its error code.
    messages.shown.clear();
    results.writePictureAndPage(casting);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("ファイル書込みエラー\r\n" + folder.path("結果.BMP") +
                                             "\r\nERROR CODE = "))
        << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].contains(folder.path("結果.HTM") + "\r\nERROR CODE = "));
}

TEST_F(Results, OnlyTheMeaningBarsThatShowedShowAgain) {
    auto [casting, reading] = layOutReading();
    // Both bars are configured, but only the upper one is showing before the write, and afterwards
    // only that one may show again.
    casting.meaningDisplay = {MeaningArea::BothBars, false};
    results.record(casting, reading, 2);
    table.showMeaningBar(MeaningBar::Upper);
    results.writePictureAndPage(casting);
    EXPECT_TRUE(testing::inside(table).upperMeaningBar()->isVisible());
    EXPECT_FALSE(testing::inside(table).lowerMeaningBar()->isVisible());
}

} // namespace
} // namespace vellorin
