#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vellorin::recordgen {

// One `name = value` or `name[index] = value` line of a readable record source.
struct SourceAssignment {
    int line = 0;
    QString name;
    std::optional<int> index;
    QString value;
};

struct RecordSource {
    std::vector<SourceAssignment> assignments;
    QStringList errors; // "<source>:<line>: <what>"
};

// Reads the lines of a record source. A value may be put in double quotes to keep blanks
// at its ends; inside it "\n" stands for a CR+LF line break and "\\" for a backslash.
// Blank lines and lines starting with "#" are skipped.
RecordSource parseRecordSource(const QString& text, const QString& sourceName);

QString sourceError(const QString& sourceName, int line, const QString& what);

} // namespace vellorin::recordgen
