/*
 * Tests parseRecordText, which splits a record's text into the contents of its top-level bracket
 * pairs. It also tests bracketed, which writes a field, and the check of the version field. A
 * parameterised suite runs a table of texts with their expected field lists. The other tests cover
 * indexes beyond the fields, a limit on passes, round trips of lone brackets and the accepted
 * versions.
 */
#include "datafiles/RecordText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// The name field becomes the generated test's name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
struct ScanCase {
    const char* name;
    QString text;
    QStringList fields;
};

class RecordScanner : public ::testing::TestWithParam<ScanCase> {};

TEST_P(RecordScanner, SplitsTextIntoFields) {
    EXPECT_EQ(parseRecordText(GetParam().text).all(), GetParam().fields);
}

// In "a[\r\nb]]", the nested opening bracket and the CR after it are left out of the text, while
// the bracket that follows b stays in the field. In "[a[b][c]", the depth never returns to zero,
// so that field is never closed and is not stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordScanner,
    ::testing::Values(ScanCase{"EmptyPairIsEmptyField", "[1.3][a][][b]", {"1.3", "a", "", "b"}},
                      ScanCase{"BreaksBetweenFieldsIgnored", "[1.3]\r\n[x]\r\n", {"1.3", "x"}},
                      ScanCase{"BalancedBracketsStayInField", "[1.3][a[b]c]", {"1.3", "a[b]c"}},
                      ScanCase{"OpeningBeforeCrLosesTheCr", "[1.3][\r\nline]", {"1.3", "\nline"}},
                      ScanCase{"NestedOpeningBeforeCrDropped", "[1.3][a[\r\nb]]", {"1.3", "a\nb]"}},
                      ScanCase{"StrayCloseIsEmptyField", "[1.3]]", {"1.3", ""}},
                      ScanCase{"UnclosedFieldNotStored", "[1.3][open", {"1.3"}},
                      ScanCase{
                          "TextOutsideBracketsIgnored", "-- x --\r\n[1.3]-- y --[z]", {"1.3", "z"}},
                      ScanCase{"SingleOpeningSwallowsFollowing", "[1.3][a[b][c]", {"1.3"}},
                      ScanCase{"NothingGivesNoFields", "", {}},
                      ScanCase{"JapaneseText", "[1.3][ルーン～占い]", {"1.3", "ルーン～占い"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Indexing past the last field, or with a negative number, returns empty text instead of failing.
TEST(RecordScanner, MissingFieldReadsEmpty) {
    const RecordFields fields = parseRecordText("[1.3][a]");
    EXPECT_EQ(fields[1], "a");
    EXPECT_TRUE(fields[2].isEmpty());
    EXPECT_TRUE(fields[-1].isEmpty());
}

TEST(RecordScanner, LimitedPassesReadOnlyTheBeginning) {
    // 31 passes: the version field and a name of 24 characters fit, 25 do not.
    const QString name24(24, u'名');
    EXPECT_EQ(parseRecordText("[1.3][" + name24 + "][rest]", 31).all(),
              (QStringList{"1.3", name24}));
    // One more character means the name field is still open when the passes run out, so it is
    // dropped just like an unclosed field.
    EXPECT_EQ(parseRecordText("[1.3][" + name24 + "x][rest]", 31).all(), QStringList{"1.3"});
}

// A bracket that would cut its field or swallow the next ones is written full-width; pairs
// and everything else come back as typed, and the fields after it stay in their places.
TEST(RecordScanner, TextsWithLoneBracketsComeBackWholeAndLeaveTheOtherFieldsInPlace) {
    // In "a[b[c]d" only the first "[" is unmatched, so only it becomes full-width. In "[[a]]]" the
    // two pairs balance and only the third "]" would be stray, so only it becomes full-width.
    const struct {
        const char* typed;
        const char* readBack;
    } cases[] = {
        {"a]b[c", "a］b［c"}, {"[占い]", "[占い]"},   {"a[b[c]d", "a［b[c]d"},
        {"]x[", "］x［"},     {"[\r\n]", "［\r\n］"}, {"[[a]]]", "[[a]]］"},
    };
    for (const auto& c : cases) {
        // The expected first field, "1.3", shows that dataVersion is written as that text.
        const QString written =
            bracketed(dataVersion) + bracketed(QString::fromUtf8(c.typed)) + bracketed("next");
        EXPECT_EQ(parseRecordText(written).all(),
                  (QStringList{"1.3", QString::fromUtf8(c.readBack), "next"}))
            << c.typed;
    }
}

// Versions are matched as exact text, so "1.30" and " 1.3" are refused.
TEST(RecordScanner, AcceptsTheThreeKnownVersions) {
    for (const char* version : {"1.1", "1.2", "1.3"})
        EXPECT_TRUE(isAcceptedVersion(version)) << version;
    for (const char* version : {"1.0", "2.0", "", "1.30", " 1.3"})
        EXPECT_FALSE(isAcceptedVersion(version)) << version;
}

} // namespace
} // namespace vellorin
