/*
 * Tests the helpers that read and write numbers in record fields: readNumber into int32, int16 and
 * float targets, readHundredths, and the formatters. Most tests run a table of text, starting
 * value and expected result in a loop, and print the text when a case fails.
 */
#include "datafiles/RecordNumbers.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>

namespace vellorin {
namespace {

// The previous value is stored in the target before reading. Every case that expects 0 therefore
// proves that unreadable text overwrites the target instead of leaving it as it was.
struct IntegerCase {
    QString text;
    std::int32_t previous;
    std::int32_t expected;
};

// Halves round to even: "12.5" gives 12, "13.5" gives 14 and "-2.5" gives -2. Spaces, tabs and LF
// before the number are skipped, but "\r\n5" gives 0. Reading stops at the first character that
// cannot continue the number, so "3.7.9" reads as 3.7 and rounds to 4, and "1e5" gives 1. Text
// beyond the range of int32, even 400 digits long, is brought to the int32 limits.
TEST(RecordNumbers, ReadsInt32WithHalvesToEven) {
    const IntegerCase cases[] = {
        {"12.5", 7, 12},
        {"13.5", 7, 14},
        {"-2.5", 7, -2},
        {"abc", 7, 0},
        {"", 7, 0},
        {"  42", 7, 42},
        {"\n12", 7, 12},
        {"\t\n 7", 7, 7},
        {"\r\n5", 7, 0},
        {"+17xyz", 7, 17},
        {"3.7.9", 7, 4},
        {".5", 7, 0},
        {"-", 7, 0},
        {"1e5", 7, 1},
        {"2147483647", 7, 2147483647},
        {"2147483648", 7, 2147483647},
        {"-2147483649", 7, -2147483647 - 1},
        {"99999999999", 7, 2147483647},
        {std::string(400, '9').c_str(), 7, 2147483647},
        {("-" + std::string(400, '9')).c_str(), 7, -2147483647 - 1},
        {"0." + QString(400, u'0') + "1", 7, 0},
    };
    for (const IntegerCase& c : cases) {
        std::int32_t target = c.previous;
        readNumber(c.text, target);
        // The text is cut to 20 characters so that the 400-digit cases keep the failure output
        // short.
        EXPECT_EQ(target, c.expected) << c.text.left(20).toStdString();
    }
}

// A number too large for its type is brought to the type's limit, never read as 0 or left
// as it was.
TEST(RecordNumbers, Int16BeyondItsTypeIsBroughtToTheLimit) {
    // "32767.5" would round to 32768, which is above the limit, so it stays at 32767. "-32769" is
    // raised to -32768.
    const std::pair<QString, std::int16_t> cases[] = {
        {"32768", 32767},   {"32767.4", 32767}, {"32767.5", 32767}, // rounds to 32768
        {"-32768", -32768}, {"-32769", -32768}, {"99999999999", 32767},
    };
    for (const auto& [text, expected] : cases) {
        // The starting value 5 is never expected back, so every case must write to the target.
        std::int16_t target = 5;
        readNumber(text, target);
        EXPECT_EQ(target, expected) << text.toStdString();
    }
}

// Fifty nines exceed the range of float and give float's largest value. readHundredths multiplies
// by 100 and rounds. So "0.125" becomes 12.5 and rounds to even 12, "0.29" gives 29, and empty
// text gives 0, replacing the starting -1.
TEST(RecordNumbers, ReadsRealsAndHundredths) {
    float size = 1;
    readNumber("9.75", size);
    EXPECT_FLOAT_EQ(size, 9.75f);
    readNumber(QString(50, u'9'), size);
    EXPECT_EQ(size, std::numeric_limits<float>::max());

    const std::pair<QString, std::int32_t> hundredths[] = {
        {"0.125", 12}, {"7.5", 750}, {"600", 60000}, {"0.29", 29}, {"", 0}};
    for (const auto& [text, expected] : hundredths) {
        std::int32_t target = -1;
        readHundredths(text, target);
        EXPECT_EQ(target, expected) << text.toStdString();
    }
}

// formatReal drops trailing zeros and drops the point for whole values, and writes -0 as "0".
// formatHundredths divides by 100 in the same shortest form: 1250 becomes "12.5" and 60000 becomes
// "600".
TEST(RecordNumbers, WritesShortestPlainDecimals) {
    EXPECT_EQ(formatNumber(-12), "-12");
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatReal(9.75f), "9.75");
    EXPECT_EQ(formatReal(12.0f), "12");
    EXPECT_EQ(formatReal(0.5f), "0.5");
    EXPECT_EQ(formatReal(-0.0f), "0");
    EXPECT_EQ(formatHundredths(12), "0.12");
    EXPECT_EQ(formatHundredths(750), "7.5");
    EXPECT_EQ(formatHundredths(60000), "600");
    EXPECT_EQ(formatHundredths(1250), "12.5");
}

} // namespace
} // namespace vellorin
