#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vellorin {

// Version written as the first field of every data file.
inline const QString dataVersion = QStringLiteral("1.3");

// Line break of every text the program writes: CR+LF.
inline const QString newLine = QStringLiteral("\r\n");

bool isAcceptedVersion(const QString& version);

// The fields of one scanned text, indexed from 0; a field the text lacks reads as empty.
class RecordFields {
public:
    RecordFields() = default;
    explicit RecordFields(QStringList fields, bool closed = true)
        : list(std::move(fields)), closed(closed) {}
    QString operator[](qsizetype index) const {
        return index >= 0 && index < list.size() ? list[index] : QString();
    }
    qsizetype size() const { return list.size(); }
    const QStringList& all() const { return list; }
    // False when the text ended inside a field: the file was cut short or a text in it
    // held a single "[".
    bool endsClosed() const { return closed; }

private:
    QStringList list;
    bool closed = true;
};

// Scans a text of bracketed fields. `passes` limits the scan to that many characters'
// worth of passes (the name scan of a casting file reads only its beginning).
RecordFields parseRecordText(const QString& text, std::optional<qsizetype> passes = {});

// A text as a field holds it so that it reads back whole: a bracket the scanner would take
// for the end or the start of a field (one without its partner, an opening one right before
// a carriage return) becomes its full-width form; balanced pairs and everything else stay as
// typed.
QString fieldSafeText(const QString& text);

// "[" + field + "]": how every writer puts a field into a file.
inline QString bracketed(const QString& field) {
    return u'[' + fieldSafeText(field) + u']';
}

// No data file the program writes comes near these sizes: a larger file is not read, and
// the program writes none. A history file holds a casting's name and labels, which come
// from two files.
constexpr qint64 largestDataFileSize = 1024 * 1024;
constexpr qint64 largestHistoryFileSize = 4 * largestDataFileSize;

// Reads a whole Shift_JIS file as text; empty when the file is missing or empty. A file
// that exists but cannot be read, or is larger than any data file, is reported and read as
// empty; one that is not Shift_JIS text is reported and read as well as it goes. Each is
// kept as a backup before anything replaces it.
QString readTextFile(const QString& path);

// Writes `text` and a final CR+LF in Shift_JIS, replacing the file only once the new
// content is complete. A failure is reported with the file's name and the system's error
// number, and the old file stays as it was; so is a text too large for a data file.
bool writeTextFile(const QString& text, const QString& path);

bool fileExists(const QString& path);

// What a loader gets from a data file after the version rule. A refused file is kept as a
// backup before the first write replaces it.
struct RecordFile {
    enum class Status { Missing, Refused, Accepted };
    Status status = Status::Missing;
    RecordFields fields;
};

// Reads and scans a data file and applies the version rule: a missing or empty file is
// Missing without a word; another version shows `versionMessage` and is Refused.
RecordFile readRecordFile(const QString& path, const QString& versionMessage,
                          qint64 largestSize = largestDataFileSize);

} // namespace vellorin
