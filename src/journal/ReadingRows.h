#pragma once

#include "journal/JournalReading.h"

#include <QSqlDatabase>

#include <optional>

namespace vellorin {

// A reading as rows of the journal: its row in readings and one in reading_cards for each
// slot it keeps, the texts it shows kept once in shown_texts. Both throw SqlFailure; the
// caller holds the transaction.
qint64 insertReading(const QSqlDatabase& database, const JournalReading& reading);
std::optional<JournalReading> selectReading(const QSqlDatabase& database, qint64 id);

// The instant as the journal keeps it, UTC in ISO 8601 with milliseconds (text that sorts
// as time does); null for an invalid one.
QVariant storedTime(const QDateTime& when);
QDateTime timeOfStored(const QVariant& stored);

} // namespace vellorin
