/*
 * Generates DATA/Rune.DAT from the shipped Rune.txt as the build does, loads it into one
 * SettingsRecord and checks the result. SetUp asserts that the source exists and that the
 * generator reports nothing, then keeps the written bytes. It stores the load result in loaded
 * instead of asserting it, so one test can check it. The tests check a byte-exact round trip,
 * Shift JIS text and its framing, captions by card number, and the default behaviour values, font
 * slots and template size.
 */
#include "datafiles/SettingsFile.h"
#include "platform/ShiftJis.h"
#include "recordgen/DataFileGenerator.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Returns an empty string on a failed open; SetUp then stops at its first assertion.
QString shippedSource() {
    QFile file(QStringLiteral(VELLORIN_SOURCE_DIR "/data/DATA/Rune.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The settings a fresh installation starts with, generated as the build does.
class ShippedSettings : public ::testing::Test {
protected:
    void SetUp() override {
        const QString source = shippedSource();
        ASSERT_FALSE(source.isEmpty());
        ASSERT_EQ(recordgen::generateDataFile(source, QStringLiteral("Rune.txt"),
                                              folder.path(QStringLiteral("DATA/Rune.DAT"))),
                  QStringList());
        generated = folder.readBytes(QStringLiteral("DATA/Rune.DAT"));
        // loadSettings receives no path; the test expects it to read the file just written into
        // the scratch folder.
        loaded = loadSettings(settings);
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    QByteArray generated;
    SettingsRecord settings;
    // Starts false, so a SetUp that stops early leaves the load counted as failed.
    bool loaded = false;
};

// Saving the loaded record must write back exactly the bytes the generator produced, and nothing
// may be shown on the way.
TEST_F(ShippedSettings, LoadWithoutAnyMessageAndSaveBackTheSameBytes) {
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(saveSettings(settings));
    EXPECT_EQ(folder.readBytes(QStringLiteral("DATA/Rune.DAT")), generated);
    EXPECT_EQ(messages.shown, QStringList());
}

TEST_F(ShippedSettings, AreShiftJisText) {
    // Japanese text is stored as Shift JIS bytes, so the caption is searched for in its encoded
    // form and not as UTF-8.
    EXPECT_TRUE(generated.contains(encodeShiftJis(QStringLiteral("[ルーン占い"))));
    EXPECT_TRUE(generated.startsWith("[1.3]"));
    EXPECT_TRUE(generated.endsWith("]\r\n"));
}

TEST_F(ShippedSettings, FillEveryCaptionInCardOrder) {
    // A fresh load leaves both caption dirty counters at zero.
    EXPECT_EQ(settings.runeCaptionsDirty, 0);
    EXPECT_EQ(settings.tarotCaptionsDirty, 0);
    EXPECT_EQ(settings.runeCaptions[1], QStringLiteral("マンナズ"));
    EXPECT_EQ(settings.runeCaptions[14], QStringLiteral("ケナズ"));
    EXPECT_EQ(settings.runeCaptions[25], QStringLiteral("ブランク"));
    // Tarot indices start at 1 and 21 holds 愚者. From 23 the suits run in blocks of fourteen, so
    // 金貨A at 65 ends with 金貨キング at 65 + 13 = 78, and 84 holds the bare suit name.
    EXPECT_EQ(settings.tarotCaptions[1], QStringLiteral("魔術師"));
    EXPECT_EQ(settings.tarotCaptions[21], QStringLiteral("愚者"));
    EXPECT_EQ(settings.tarotCaptions[22], QStringLiteral("世界"));
    EXPECT_EQ(settings.tarotCaptions[23], QStringLiteral("剣A"));
    EXPECT_EQ(settings.tarotCaptions[65], QStringLiteral("金貨A"));
    EXPECT_EQ(settings.tarotCaptions[78], QStringLiteral("金貨キング"));
    EXPECT_EQ(settings.tarotCaptions[84], QStringLiteral("金貨"));
}

TEST_F(ShippedSettings, StartWithUsableBehaviourFontsAndTemplate) {
    // These values are the defaults a fresh installation starts with.
    EXPECT_EQ(settings.saveHistory, 1);
    EXPECT_EQ(settings.moveFrames, 3);
    EXPECT_EQ(settings.shuffleTimeLimit, 6000);
    EXPECT_EQ(settings.lineDrawMode, QStringLiteral("13"));
    EXPECT_GT(settings.windowWidth, 0);
    EXPECT_TRUE(settings.tableTitle.contains(QStringLiteral("\r\n")));
    // One expected size for each of the 18 font slots, compared exactly as floats; every slot must
    // also name a font.
    const float defaultSizes[18] = {9.75f, 9.75f, 9.75f, 18,    12,    9.75f, 9.75f, 9.75f, 12,
                                    12,    12,    12,    9.75f, 9.75f, 24,    12,    12,    12};
    for (int slot = 0; slot < 18; ++slot) {
        EXPECT_EQ(settings.fontSizes[slot], defaultSizes[slot]) << "font slot " << slot;
        EXPECT_FALSE(settings.fontNames[slot].isEmpty()) << "font slot " << slot;
    }
    // The template sequence holds two entries for each template.
    EXPECT_EQ(settings.templateSequence.size(), 2 * settings.templateCount);
}

} // namespace
} // namespace vellorin
