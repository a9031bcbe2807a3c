#pragma once

#include "datafiles/FieldTable.h"
#include "platform/Messages.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vellorin::fuzz {

// Stops the run as a crash, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* broken) {
    std::fprintf(stderr, "property broken: %s\n", broken);
    std::abort();
}

inline void require(bool holds, const char* property) {
    if (!holds)
        fail(property);
}

// Counts the messages a loader or writer would show.
class SilentMessages final : public Messages {
public:
    void showOk(const QString&) override { ++shown; }
    bool askYesNo(const QString&) override {
        ++shown;
        return false;
    }
    SaveChoice askSaveChanges(const QString&) override {
        ++shown;
        return SaveChoice::Cancel;
    }
    int shown = 0;
};

// The messages of the running target, installed on first use.
SilentMessages& silentMessages();

// Puts `bytes` as the only file of a temporary program folder (made once per process),
// at a path such as "DATA/Rune.DAT"; backups left by earlier runs are removed first.
void placeDataFile(const QString& relativePath, const QByteArray& bytes);

// Whether the scanner reads a field text back as it was written: its brackets are
// balanced and it does not begin with a CR (which the format drops after "[").
bool scannerReadsBack(const QString& field);

// Whether a field text comes back unchanged from being written to a file and read again:
// the scanner reads it back and it holds no character that Shift_JIS cannot carry.
bool survivesWriting(const QString& text);

// Every text field of the record survives being written.
template <class Record> bool textsSurviveWriting(const FieldTable<Record>& table, Record& record) {
    for (const FieldRun<Record>& run : table)
        for (int offset = 0; offset < run.count; ++offset) {
            const FieldRef field = run.at(record, offset);
            const QString* const* text = std::get_if<QString*>(&field);
            if (text && !survivesWriting(**text))
                return false;
        }
    return true;
}

} // namespace vellorin::fuzz
