/*
 * Tests loading and saving of DATA/Rune.DAT, a record of 720 fields in which field 0 is the
 * version. settingsText builds a file's text from a callback, so each test sets only the fields it
 * cares about and leaves the rest empty. The tests cover the coverage of the field table, defaults
 * for a file cut short, fields with their own mapping, a byte-for-byte round trip, refused and
 * missing files, and clamping to limits.
 */
#include "datafiles/SettingsFile.h"

#include "platform/ShiftJis.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace vellorin {
namespace {

using testing::ScratchProgramFolder;
using testing::ScriptedMessages;

// A settings text of fields 0..last, each field's text given by `value(number)`.
template <class Value> QString settingsText(int last, Value value) {
    QString text;
    // Field 0 is always "1.3", and value is never called for it.
    for (int number = 0; number <= last; ++number)
        text += bracketed(number == 0 ? QString("1.3") : value(number));
    return text;
}

class SettingsFile : public ::testing::Test {
protected:
    ScratchProgramFolder folder;
    ScriptedMessages messages;
    SettingsRecord settings;
};

// Each run in the table names its first field and its count. The runs must start at field 1,
// follow each other without gap or overlap, and end at field 719, so that expected reaches 720.
TEST_F(SettingsFile, TableCoversEveryFieldOnceInOrder) {
    int expected = 1;
    for (const auto& run : settingsFieldTable()) {
        EXPECT_EQ(run.firstField, expected) << run.name.toStdString();
        expected += run.count;
    }
    EXPECT_EQ(expected, 720);
}

TEST_F(SettingsFile, FileCutAfterFontSizesTakesTheDefaults) {
    // Fields 1 to 196 are present and empty, and every field from 197 on is missing.
    folder.writeShiftJis("DATA/Rune.DAT", settingsText(196, [](int) { return QString(); }));
    ASSERT_TRUE(loadSettings(settings));
    // A record that was never loaded keeps saveHistory at 0, as
    // OtherVersionIsReportedAndChangesNothing shows. These values of 1 are therefore defaults set
    // by the load for missing fields, not by the constructor.
    EXPECT_EQ(settings.saveHistory, 1);
    EXPECT_EQ(settings.motionAndSound, 1);
    EXPECT_EQ(settings.moveFrames, 48);
    EXPECT_EQ(settings.writeResultPage, 1);
    EXPECT_EQ(settings.shuffleTimeLimit, 60000);
    EXPECT_EQ(settings.stretchBackground, 1);
    EXPECT_EQ(settings.autoAdjustPositions, 1);
    // The colours of the bar buttons are held as text, and a missing back colour stays empty.
    EXPECT_EQ(settings.barButtonTextColour, "65280");
    EXPECT_EQ(settings.barButtonBackColour, "");
    EXPECT_EQ(settings.barButtonBackStyle, "0");
    EXPECT_EQ(settings.barButtonSelectedTextColour, "12582912");
    EXPECT_EQ(settings.barButtonSelectedBackColour, "16776960");
    EXPECT_EQ(settings.barButtonSelectedBackStyle, "1");
    EXPECT_EQ(settings.defaultImageDeck, 0);
    EXPECT_EQ(settings.castingNames[250], "");
    EXPECT_EQ(settings.castingLocked[51], 0);
    EXPECT_EQ(settings.tarotCaptionsDirty, 1);
    EXPECT_EQ(settings.runeCaptionsDirty, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SettingsFile, SpecialFieldsLoadAndSaveAsTheFileExpects) {
    // 101 and 104 differ, 111 is set, 201 holds a fraction.
    folder.writeShiftJis("DATA/Rune.DAT", settingsText(719, [](int n) -> QString {
                             switch (n) {
                             case 101:
                                 return "3";
                             case 104:
                                 return "5";
                             case 111:
                                 return "1";
                             case 201:
                                 return "0.125";
                             default:
                                 return n >= 203 && n <= 317 ? "x" : "";
                             }
                         }));
    // Non-empty texts in fields 203 to 317 leave both caption flags at 0, whereas the file cut
    // short left them at 1.
    ASSERT_TRUE(loadSettings(settings));
    EXPECT_EQ(settings.backgroundNumber, 5);
    EXPECT_EQ(settings.showOperatingHelp, 1);
    EXPECT_EQ(settings.shuffleTimeLimit, 12);
    EXPECT_EQ(settings.tarotCaptionsDirty, 0);
    EXPECT_EQ(settings.runeCaptionsDirty, 0);

    settings.showOperatingHelp = 0;
    ASSERT_TRUE(saveSettings(settings));
    const RecordFields saved = parseRecordText(decodeShiftJis(folder.readBytes("DATA/Rune.DAT")));
    // A save always writes all 720 fields, whatever the length of the file that was loaded.
    EXPECT_EQ(saved.size(), 720);
    EXPECT_EQ(saved[101], "5");
    EXPECT_EQ(saved[104], "5");
    EXPECT_EQ(saved[111], "0");
    EXPECT_EQ(saved[201], "0.12");
}

// The time limit is held in hundredths: 7.5 seconds is 750, and it is written back as "7.5".
TEST_F(SettingsFile, ShuffleTimeLimitOfSevenAndAHalfSeconds) {
    folder.writeShiftJis("DATA/Rune.DAT", settingsText(201, [](int n) {
                             return n == 201 ? QString("7.5") : QString();
                         }));
    ASSERT_TRUE(loadSettings(settings));
    EXPECT_EQ(settings.shuffleTimeLimit, 750);
    saveSettings(settings);
    EXPECT_EQ(parseRecordText(decodeShiftJis(folder.readBytes("DATA/Rune.DAT")))[201], "7.5");
}

TEST_F(SettingsFile, SavingAndLoadingReproducesEveryFieldByteForByte) {
    // Every field holds something distinct: numbers in range, Japanese text with line
    // breaks and the full-width tilde.
    auto isText = [](int n) {
        // These fields are texts. Fields 176 to 196 are reals, and 9.75 is exact in binary. Fields
        // 101 and 104 share one value because the save writes the same number to both. The other
        // numbers alternate 0 and 1 by parity, with 1000 added for fields 112 to 115.
        return n <= 50 || n == 103 || (n >= 117 && n <= 153) || (n >= 155 && n <= 175) ||
               (n >= 203 && n <= 317) || (n >= 319 && n <= 518);
    };
    const QString original = settingsText(719, [&](int n) -> QString {
        if (isText(n))
            return QString("設定%1～\r\n二行目").arg(n);
        if (n >= 176 && n <= 196)
            return "9.75";
        if (n == 101 || n == 104)
            return "7";
        return n == 111 ? "0" : QString::number(n % 2 + (n >= 112 && n <= 115 ? 1000 : 0));
    });
    // The trailing CRLF matches the line break that the save appends, so the expected bytes can be
    // compared whole.
    folder.writeShiftJis("DATA/Rune.DAT", original + "\r\n");
    ASSERT_TRUE(loadSettings(settings));
    ASSERT_TRUE(saveSettings(settings));
    EXPECT_EQ(folder.readBytes("DATA/Rune.DAT"), encodeShiftJis(original + "\r\n"));
    // Field 103 is not interpreted and is kept as text in reserved103.
    EXPECT_EQ(settings.reserved103, "設定103～\r\n二行目");
}

TEST_F(SettingsFile, OtherVersionIsReportedAndChangesNothing) {
    settings.cardDelay = 77;
    folder.writeShiftJis("DATA/Rune.DAT", settingsText(719, [](int) {
                                              return QString("1");
                                          }).replace("[1.3]", "[1.0]"));
    EXPECT_FALSE(loadSettings(settings));
    EXPECT_EQ(messages.shown, QStringList{"基本設定データ [ Rune.DAT ] のバージョンが違います。"});
    EXPECT_EQ(settings.cardDelay, 77);
    // The record is left untouched: saveHistory keeps 0 instead of the default 1 that a loaded
    // file without that field would set.
    EXPECT_EQ(settings.saveHistory, 0);
}

TEST_F(SettingsFile, MissingFileIsSilentAndChangesNothing) {
    settings.cardDelay = 77;
    EXPECT_FALSE(loadSettings(settings));
    EXPECT_EQ(settings.cardDelay, 77);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A number too large for its field's type is brought to the field's limit as a smaller number
// beyond the limit is: a card delay of 99999999999 is the longest delay, not none.
TEST_F(SettingsFile, NumbersTooLargeForTheirTypeAreBroughtToTheirLimits) {
    const QString huge = QString(30, u'9');
    // The member pointers and lambdas in held read the checked value from the loaded record as a
    // double.
    const struct {
        int field;
        QString text;
        std::function<double(const SettingsRecord&)> held;
        double expected;
    } cases[] = {
        {106, "150000000", &SettingsRecord::cardDelay, 100000000},
        {106, "99999999999", &SettingsRecord::cardDelay, 100000000},
        {105, "-99999999999", &SettingsRecord::shuffleDelay, 0},
        {116, "99999", &SettingsRecord::windowState, 2},
        {112, "-99999999999", &SettingsRecord::windowLeft, -32767 * 15},
        {199, "99999", &SettingsRecord::moveFrames, 1000},
        {201, "99999999999", &SettingsRecord::shuffleTimeLimit, 60000},
        {176, huge, [](const SettingsRecord& s) { return s.fontSizes[0]; }, 200},
        {51, "99999", [](const SettingsRecord& s) { return s.castingLocked[1]; }, 1},
        {719, "99999", &SettingsRecord::defaultImageDeck, 4},
    };
    for (const auto& c : cases) {
        folder.writeShiftJis("DATA/Rune.DAT", settingsText(719, [&](int n) {
                                 return n == c.field ? c.text : QString();
                             }));
        // A new record for each case keeps the values of one case out of the next.
        SettingsRecord loaded;
        ASSERT_TRUE(loadSettings(loaded));
        EXPECT_EQ(c.held(loaded), c.expected) << c.field << " " << c.text.toStdString();
    }
}

// Numbers beyond what the program works with are brought into its limits on load: a delay
// of 71 minutes a pause, a negative time limit, a template longer than its codes.
TEST_F(SettingsFile, NumbersAreBroughtIntoTheirLimits) {
    // Traced against the checks below: "12" in field 104 gives 9, "-5" in 105 gives 0, "7" in 107
    // gives 1, "3" in 116 gives 2, "300" in 154 gives 2, "-9" in 176 gives 0, "5000" in 199 gives
    // 1000, "-3" in 201 gives 0, and "9" in 719 gives 4.
    const std::map<int, QString> fields = {
        {104, "12"},   {105, "-5"},   {106, "2147483647"}, {107, "7"},
        {116, "3"},    {153, " 1 4"}, {154, "300"},        {176, "-9"},
        {199, "5000"}, {201, "-3"},   {719, "9"},          {114, "2000000000"},
    };
    folder.writeShiftJis("DATA/Rune.DAT", settingsText(719, [&](int n) {
                             const auto field = fields.find(n);
                             return field == fields.end() ? QString() : field->second;
                         }));
    ASSERT_TRUE(loadSettings(settings));
    EXPECT_EQ(settings.backgroundNumber, 9);
    EXPECT_EQ(settings.shuffleDelay, 0);
    EXPECT_EQ(settings.cardDelay, 100000000);
    EXPECT_EQ(settings.showBackground, 1);
    EXPECT_EQ(settings.windowState, 2);
    EXPECT_EQ(settings.templateCount, 2) << "the codes \" 1 4\" hold";
    EXPECT_EQ(settings.fontSizes[0], 0.0f);
    EXPECT_EQ(settings.moveFrames, 1000);
    EXPECT_EQ(settings.shuffleTimeLimit, 0);
    EXPECT_EQ(settings.defaultImageDeck, 4);
    EXPECT_EQ(settings.windowWidth, 32767 * 15);

    // The second file is loaded into the same record. 99999 seconds is far above 60000 hundredths,
    // so the limit applies.
    folder.writeShiftJis("DATA/Rune.DAT", settingsText(201, [](int n) {
                             return n == 201 ? QString("99999") : QString();
                         }));
    ASSERT_TRUE(loadSettings(settings));
    EXPECT_EQ(settings.shuffleTimeLimit, 60000) << "ten minutes at most";
}

} // namespace
} // namespace vellorin
