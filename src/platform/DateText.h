#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vellorin {

// The date text of a result, "dd,mmm,yyyy / dddd hh:mm AM/PM": two-digit day, the
// locale's short month name, four-digit year, the locale's full weekday name and the
// time on a 12-hour clock with a literal "AM" or "PM". Results take QLocale::system().
QString formatResultDate(const QDateTime& when, const QLocale& locale);

} // namespace vellorin
