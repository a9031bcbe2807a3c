#pragma once

#include <QString>

#include <vector>

namespace vellorin {

class Journal;

// The chosen readings written to a file the reader names, in the order given; a failed
// write is told, naming the file, and leaves a file that stood there as it was.

// CSV in UTF-8 with a byte order mark (a spreadsheet then reads the Japanese as it is), a
// line a reading: number, time recorded (ISO 8601), date as shown, casting slot and name,
// question, the cards the result shows (one a line: label, name, orientation), notes and
// outcome.
bool exportReadingsAsCsv(const Journal& journal, const std::vector<qint64>& ids,
                         const QString& path);

// JSON: {"readings": [...]}, each reading with every field the journal keeps, its cards
// with their labels, names and meanings as shown.
bool exportReadingsAsJson(const Journal& journal, const std::vector<qint64>& ids,
                          const QString& path);

} // namespace vellorin
