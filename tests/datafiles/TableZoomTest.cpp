/*
 * Tests the table zoom: the factor for each fixed choice and for the automatic fit, conversion to
 * and from text and captions, and storage of the zoom in DATA/VIEW.DAT beside Rune.DAT.
 */
#include "datafiles/TableZoom.h"

#include "datafiles/SettingsFile.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

TEST(TableZoomFactor, FixedChoicesAndAutomaticFit) {
    const QSize laidOut(792, 452);
    // The fixed choices ignore the table's size. Automatic takes the smaller of the two ratios,
    // floors it to a step of 0.05 and never goes below 1. For 1920x1080: 1920/792 ≈ 2.42 and
    // 1080/452 ≈ 2.39, so the factor is 2.35. For 1024x768: 1024/792 ≈ 1.29, so the factor is
    // 1.25. For 640x400 both ratios are below 1, so the factor is 1.0.
    const struct {
        TableZoom zoom;
        QSize table;
        double factor;
    } cases[] = {
        {TableZoom::Percent100, {1920, 1080}, 1.0},
        {TableZoom::Percent125, {800, 600}, 1.25},
        {TableZoom::Percent150, {1920, 1080}, 1.5},
        {TableZoom::Percent200, {640, 480}, 2.0},
        // The narrower side decides, floored to 5 %.
        {TableZoom::Automatic, {1920, 1080}, 2.35},
        {TableZoom::Automatic, {1024, 768}, 1.25},
        {TableZoom::Automatic, {1584, 2000}, 2.0},
        // Never below the table's own pixels.
        {TableZoom::Automatic, {800, 480}, 1.0},
        {TableZoom::Automatic, {640, 400}, 1.0},
        {TableZoom::Automatic, {0, 0}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tableZoomFactor(c.zoom, laidOut, c.table), c.factor)
            << static_cast<int>(c.zoom) << " " << c.table.width() << "x" << c.table.height();
    // A casting without the size it was laid out on is shown at its own pixels.
    EXPECT_DOUBLE_EQ(tableZoomFactor(TableZoom::Automatic, QSize(), {1920, 1080}), 1.0);
}

// Each choice round-trips through its text. Any other text, including "" and "2", reads as
// Automatic.
TEST(TableZoomText, ReadsWhatItWritesAndAnythingElseAsAutomatic) {
    for (TableZoom zoom : tableZoomChoices)
        EXPECT_EQ(tableZoomFromText(tableZoomText(zoom)), zoom);
    for (const char* text : {"", "120", "abc", "-100", "2"})
        EXPECT_EQ(tableZoomFromText(text), TableZoom::Automatic) << text;
    EXPECT_EQ(tableZoomCaption(TableZoom::Automatic), "自動");
    EXPECT_EQ(tableZoomCaption(TableZoom::Percent125), "125 %");
}

class TableZoomFile : public ::testing::Test {
protected:
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    SettingsRecord settings;
};

// saveSettings also writes VIEW.DAT, holding the version and the percentage as two fields.
TEST_F(TableZoomFile, SavedWithTheSettingsAndReadBack) {
    settings.tableZoom = TableZoom::Percent150;
    ASSERT_TRUE(saveSettings(settings));
    EXPECT_EQ(folder.readBytes("DATA/VIEW.DAT"), QByteArray("[1.3][150]\r\n"));
    SettingsRecord read;
    ASSERT_TRUE(loadSettings(read));
    EXPECT_EQ(read.tableZoom, TableZoom::Percent150);
}

// Settings of a copy that never knew the zoom: Rune.DAT alone, read as automatic, and its
// fields written back as they were.
TEST_F(TableZoomFile, SettingsWithoutTheZoomFileReadAsAutomatic) {
    ASSERT_TRUE(saveSettings(settings));
    const QByteArray settingsBytes = folder.readBytes("DATA/Rune.DAT");
    settings.tableZoom = TableZoom::Percent200;
    ASSERT_TRUE(saveSettings(settings));
    // Rune.DAT's bytes do not change when only the zoom changes, so the zoom is kept only in
    // VIEW.DAT.
    EXPECT_EQ(folder.readBytes("DATA/Rune.DAT"), settingsBytes);
    QFile::remove(folder.path("DATA/VIEW.DAT"));
    SettingsRecord read;
    // The record starts at 125 %, so reading Automatic proves that the load sets the zoom when
    // VIEW.DAT is missing instead of leaving the old value.
    read.tableZoom = TableZoom::Percent125;
    ASSERT_TRUE(loadSettings(read));
    EXPECT_EQ(read.tableZoom, TableZoom::Automatic);
}

} // namespace
} // namespace vellorin
