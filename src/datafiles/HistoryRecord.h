#pragma once

#include "datafiles/FieldTable.h"
#include "datafiles/ResultEntry.h"

#include <QString>

#include <optional>

namespace vellorin {

// The history record: a result as one text of bracketed fields, kept in the history ring and
// carried as the one field of a LOG file. With n positions it holds 6n + 23 fields: the
// date, the casting's name, the cards used, n, the meaning card flag, six fields a position
// (label, disabled, card, rule, reversed, placement), the meaning card (card, rule, reversed,
// placement), a CR+LF, the common meaning flag, the deck kind, the two counts, the
// significator and its flag, the key card and its flag.
FieldTable<ResultEntry> historyFieldTable(int positionCount);

// The record of a result, for its positions 1..positionCount.
QString historyRecordText(const ResultEntry& entry);

// The result a record holds; none for an empty slot. Missing fields read as 0 and "", and
// a position count beyond the 78 positions as 78.
std::optional<ResultEntry> readHistoryRecord(const QString& record);

} // namespace vellorin
