/*
 * Builds a result's date text from zero-padded numbers and the locale's month and weekday names.
 */
#include "platform/DateText.h"

namespace vellorin {

namespace {

QString twoDigits(int value) {
    // Pads with zeros to two digits: 7 becomes "07".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Midnight and noon are both 12 on a 12-hour clock.
int twelveHourClock(int hour) {
    // 0 and 12 give 12, 13 gives 1.
    return hour % 12 == 0 ? 12 : hour % 12;
}

} // namespace

QString formatResultDate(const QDateTime& when, const QLocale& locale) {
    const QDate date = when.date();
    const QTime time = when.time();
    // AM or PM follows the 24-hour hour: 12:05 reads "12:05 PM", 00:05 reads "12:05 AM".
    return twoDigits(date.day()) + u',' + locale.monthName(date.month(), QLocale::ShortFormat) +
           u',' + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) +
           QStringLiteral(" / ") + locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + u' ' +
           twoDigits(twelveHourClock(time.hour())) + u':' + twoDigits(time.minute()) + u' ' +
           (time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace vellorin
