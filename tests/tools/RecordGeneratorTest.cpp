/*
 * Tests generateDataFile, which turns "name = value" text into a data file and returns the errors
 * it found, an empty list on success. The fixture writes into a scratch program folder under the
 * source name test.txt, so error messages begin with that name and a line number. The tests read
 * the results back through the program's own loaders and parseRecordText. The output path chooses
 * which record is written: DATA/Rune.DAT for settings, DATA/SPn.DAT for a casting and
 * RUNE/RUNEn.DAT for a meaning table. Most failing cases also check that no output file was left
 * behind.
 */
#include "datafiles/CastingFile.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/SettingsFile.h"
#include "recordgen/DataFileGenerator.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using recordgen::generateDataFile;

class RecordGenerator : public ::testing::Test {
protected:
    // The default output is the settings file; pass another path below the scratch folder to write
    // a casting or meaning file instead.
    QStringList generate(const QString& source,
                         const QString& output = QStringLiteral("DATA/Rune.DAT")) {
        return generateDataFile(source, QStringLiteral("test.txt"), folder.path(output));
    }
    // Field n of the written settings, as the scanner reads it.
    QString settingsField(int n) { return parseRecordText(readTextFile(settingsFilePath()))[n]; }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
};

TEST_F(RecordGenerator, ReadsValuesAsWritten) {
    // Covers comments, blank lines, padding and CRLF endings, quotes that keep leading spaces,
    // spaces inside the index brackets, both escapes and an empty value.
    ASSERT_EQ(generate(QStringLiteral("# comment\n"
                                      "\n"
                                      "  tableTitle = 一行目\\n二行目  \r\n"
                                      "templateSequence = \" 1 4\"\n"
                                      "fontSizes[3] = 18\n"
                                      "fontSizes [ 0 ] = 9.75\n"
                                      "castingNames[51] = 五十一\n"
                                      "reserved103 = a\\\\b\n"
                                      "shuffleTimeLimit = 7.5\n"
                                      "windowLeft = -300\n"
                                      "labelTextColour =\n")),
              QStringList());
    SettingsRecord settings;
    ASSERT_TRUE(loadSettings(settings));
    // The escaped n becomes a CR LF pair, and the spaces around the value are dropped.
    EXPECT_EQ(settings.tableTitle, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(settings.templateSequence, QStringLiteral(" 1 4"));
    EXPECT_EQ(settings.fontSizes[3], 18.0f);
    EXPECT_EQ(settings.fontSizes[0], 9.75f);
    EXPECT_EQ(settings.castingNames[51], QStringLiteral("五十一"));
    EXPECT_EQ(settings.reserved103, QStringLiteral("a\\b"));
    // A limit of 7.5 seconds is stored as 750, in hundredths of a second.
    EXPECT_EQ(settings.shuffleTimeLimit, 750);
    EXPECT_EQ(settings.windowLeft, -300);
    EXPECT_TRUE(settings.labelTextColour.isEmpty());
    EXPECT_EQ(messages.shown, QStringList());
}

TEST_F(RecordGenerator, SetsEveryFieldThatANameIsWrittenTo) {
    // One name may stand for several fields: backgroundNumber fills both field 101 and field 104.
    ASSERT_EQ(generate(QStringLiteral("backgroundNumber = 4")), QStringList());
    EXPECT_EQ(settingsField(101), QStringLiteral("4"));
    EXPECT_EQ(settingsField(104), QStringLiteral("4"));
}

struct BadSource {
    const char* name;
    const char* source;
    const char* error;
};

// Lets gtest print a failing case as its source line instead of raw struct bytes.
void PrintTo(const BadSource& bad, std::ostream* out) {
    *out << bad.source;
}

class RecordGeneratorErrors : public RecordGenerator,
                              public ::testing::WithParamInterface<BadSource> {};

TEST_P(RecordGeneratorErrors, NameTheLineAndWriteNothing) {
    const QStringList errors =
        generate(QStringLiteral("saveHistory = 1\n") + QString::fromUtf8(GetParam().source));
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    // The location prefix is the source name passed to the generator followed by the line number.
    EXPECT_EQ(errors[0], QStringLiteral("test.txt:2: ") + QString::fromUtf8(GetParam().error));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("DATA/Rune.DAT"))));
}

// Test names come from each case's name field, for example
// Sources/RecordGeneratorErrors.NameTheLineAndWriteNothing/UnknownName.
INSTANTIATE_TEST_SUITE_P(
    Sources, RecordGeneratorErrors,
    ::testing::Values(
        BadSource{"UnknownName", "tableTitel = x", "unknown name \"tableTitel\""},
        BadSource{"ArrayWithoutIndex", "castingNames = x", "castingNames needs an index 1..250"},
        BadSource{"IndexBelowArray", "castingNames[0] = x",
                  "index 0 is outside castingNames 1..250"},
        BadSource{"IndexAboveArray", "fontSizes[21] = 9", "index 21 is outside fontSizes 0..20"},
        BadSource{"IndexTooLarge", "fontSizes[99999999999] = 9", "index 99999999999 is too large"},
        BadSource{"IndexOnSingleField", "tableTitle[1] = x", "tableTitle takes no index"},
        BadSource{"SetTwice", "saveHistory = 0", "saveHistory is set again (first on line 1)"},
        BadSource{"NumberWithLetters", "moveFrames = 24x", "\"24x\" does not fit moveFrames"},
        BadSource{"NumberOutOfRange", "moveFrames = 40000", "\"40000\" does not fit moveFrames"},
        BadSource{"FractionForInteger", "moveFrames = 2.5", "\"2.5\" does not fit moveFrames"},
        BadSource{"CommaForPoint", "fontSizes[1] = 9,75", "\"9,75\" does not fit fontSizes[1]"},
        BadSource{"SecondsOutOfRange", "shuffleTimeLimit = 30000000",
                  "\"30000000\" does not fit shuffleTimeLimit"},
        BadSource{"UnknownEscape", "tableTitle = a\\tb",
                  "unknown escape in the value of tableTitle (only \\n and \\\\ are known)"},
        BadSource{"NoAssignment", "just words",
                  "expected \"name = value\" or \"name[index] = value\""}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return std::string(info.param.name); });

TEST_F(RecordGenerator, WritesACastingUnderItsNameAndTableSize) {
    // The sequence " 1" holds one two-character code, which matches operationCount 1.
    ASSERT_EQ(generate(QStringLiteral("castingName = ワンルーン\n"
                                      "savedTableWidth = 800\n"
                                      "savedTableHeight = 600\n"
                                      "positionX[1] = 400\n"
                                      "castingCardCount = 1\n"
                                      "operationCount = 1\n"
                                      "operationSequence = \" 1\"\n"),
                       QStringLiteral("DATA/SP7.DAT")),
              QStringList());
    const RecordFields fields = parseRecordText(readTextFile(castingFilePath(7)));
    // The written record has 884 fields: field 1 is the name, 2 is positionX[1], 791 the operation
    // sequence, and 878 and 879 the table width and height.
    EXPECT_EQ(fields.size(), 884);
    EXPECT_EQ(fields[1], QStringLiteral("ワンルーン"));
    EXPECT_EQ(fields[2], QStringLiteral("400"));
    EXPECT_EQ(fields[791], QStringLiteral(" 1"));
    EXPECT_EQ(fields[878], QStringLiteral("800"));
    EXPECT_EQ(fields[879], QStringLiteral("600"));
}

TEST_F(RecordGenerator, ACastingWhoseCountsDisagreeWithTheirListsIsNotWritten) {
    // deckString 0102 is two cards of two digits each, and the sequence " 137" is two codes, " 1"
    // and "37". Both counts disagree, so both errors come back together, without a line number.
    EXPECT_EQ(generate(QStringLiteral("deckString = 0102\n"
                                      "deckCount = 3\n"
                                      "operationSequence = \" 137\"\n"),
                       QStringLiteral("DATA/SP7.DAT")),
              (QStringList{"test.txt: deckCount 3 does not count the 2 cards of deckString",
                           "test.txt: operationCount 0 does not count the 2 codes of "
                           "operationSequence"}));
    EXPECT_FALSE(QFile::exists(castingFilePath(7)));
}

TEST_F(RecordGenerator, WritesAMeaningFileThroughTheMeaningWriter) {
    ASSERT_EQ(generate(QStringLiteral("runeReversedMeanings[3] = 一行目\\n二行目\n"
                                      "runeReversedMeanings[25] = 白\n"),
                       QStringLiteral("RUNE/RUNE3.DAT")),
              QStringList());
    MeaningTables meanings;
    // Meaning file 3 is read from RUNE/RUNE3.DAT; entries the source never set stay empty.
    loadMeanings(3, meanings);
    EXPECT_EQ(meanings.runeReversedMeanings[3], QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(meanings.runeReversedMeanings[25], QStringLiteral("白"));
    EXPECT_TRUE(meanings.runeReversedMeanings[1].isEmpty());
    EXPECT_TRUE(
        readTextFile(meaningFilePath(3)).contains(QStringLiteral("-------- 25枚目 --------")));
    EXPECT_EQ(messages.shown, QStringList());
}

TEST_F(RecordGenerator, TakesOnlyTheTableOfTheMeaningFileNamed) {
    // Each RUNEn.DAT accepts only its own table's names: runeNames is unknown for file 2 and
    // limited to 1..25 for file 1.
    const QStringList errors =
        generate(QStringLiteral("runeNames[1] = マンナズ"), QStringLiteral("RUNE/RUNE2.DAT"));
    EXPECT_EQ(errors, QStringList(QStringLiteral("test.txt:1: unknown name \"runeNames\"")));
    EXPECT_EQ(generate(QStringLiteral("runeNames[26] = x"), QStringLiteral("RUNE/RUNE1.DAT")),
              QStringList(QStringLiteral("test.txt:1: index 26 is outside runeNames 1..25")));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("RUNE/RUNE2.DAT"))));
}

TEST_F(RecordGenerator, RefusesOutputsThatNoLoaderReads) {
    // File names are matched with case, casting slots run from 1 to 250, and each kind of file
    // must sit in its own folder.
    for (const char* output :
         {"DATA/Other.DAT", "DATA/SP0.DAT", "DATA/SP251.DAT", "DATA/rune.dat", "RUNE/Rune.DAT",
          "RUNE/RUNE5.DAT", "DATA/RUNE1.DAT", "RUNE/SP1.DAT"}) {
        EXPECT_EQ(generate(QStringLiteral("saveHistory = 1"), QString::fromLatin1(output)).size(),
                  1)
            << output;
        EXPECT_FALSE(QFile::exists(folder.path(QString::fromLatin1(output)))) << output;
    }
}

TEST_F(RecordGenerator, ReportsAWriteThatFailed) {
    // A folder standing where Rune.DAT should go makes the write fail; the failure comes back in
    // the error list, and no message is shown.
    QDir(folder.path(QStringLiteral("DATA"))).mkdir(QStringLiteral("Rune.DAT"));
    const QStringList errors = generate(QStringLiteral("saveHistory = 1"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("ファイル書込みエラー")))
        << errors[0].toStdString();
    EXPECT_EQ(messages.shown, QStringList());
}

} // namespace
} // namespace vellorin
