/*
 * Checks formatResultDate on fixed dates. The pattern is day, month abbreviation and year
 * separated by commas, then the weekday and a zero-padded 12-hour time with AM or PM. Month and
 * weekday names come from the locale passed in, while the rest of the pattern stays the same.
 */
#include "platform/DateText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

struct DateCase {
    QDateTime when;
    QString expected;
};

// Gives gtest a readable name for each case by printing its expected text.
void PrintTo(const DateCase& date, std::ostream* out) {
    PrintTo(date.expected, out);
}

class ResultDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ResultDate, FollowsThePatternOnA12HourClock) {
    EXPECT_EQ(formatResultDate(GetParam().when, QLocale(QLocale::English)), GetParam().expected);
}

// Midnight reads as 12 AM, noon as 12 PM, and seconds are dropped.
INSTANTIATE_TEST_SUITE_P(
    Times, ResultDate,
    ::testing::Values(
        DateCase{QDateTime(QDate(2024, 3, 5), QTime(0, 7)), "05,Mar,2024 / Tuesday 12:07 AM"},
        DateCase{QDateTime(QDate(2024, 3, 5), QTime(9, 30)), "05,Mar,2024 / Tuesday 09:30 AM"},
        DateCase{QDateTime(QDate(2023, 12, 31), QTime(12, 0)), "31,Dec,2023 / Sunday 12:00 PM"},
        DateCase{QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)),
                 "31,Dec,2023 / Sunday 11:59 PM"}));

TEST(ResultDateLocale, NamesComeFromTheLocale) {
    const QDateTime when(QDate(2024, 1, 7), QTime(15, 4));
    EXPECT_EQ(formatResultDate(when, QLocale(QLocale::Japanese)), "07,1月,2024 / 日曜日 03:04 PM");
}

} // namespace
} // namespace vellorin
