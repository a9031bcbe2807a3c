#pragma once

#include "journal/Journal.h"
#include "journal/JournalReading.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace vellorin::testing {

// A rune drawn at a position of a reading: its number and whether it lies reversed.
struct Drawn {
    int rune = 1;
    bool reversed = false;
};

// A rune reading of `casting` whose positions 1.. hold `drawn` as drawn, labelled 過去, 現在,
// 未来, 位置4…, from the 25 runes; each card shown with the name "名n" and the meaning of its
// orientation, "正n" or "逆n". Recorded at `at` (invalid: not known).
JournalReading runeReading(const std::vector<Drawn>& drawn, const QDateTime& at,
                           const QString& casting = QStringLiteral("スリールーン"));

// A moment on 1 March 2026 plus `minutes`, in UTC.
QDateTime minutesInto2026(int minutes);

// The messages scripted, and a scratch data folder with the journal's path in it.
class JournalTest : public ::testing::Test {
protected:
    QString journalPath() const { return folder.path(QStringLiteral("DATA/JOURNAL.DB")); }
    // How many readings the journal holds, by SQL of its own.
    static int readingCount(const Journal& journal);
    // The value of a statement run on the journal's connection.
    static QVariant valueOf(const Journal& journal, const QString& statement);

    ScratchProgramFolder folder;
    ScriptedMessages messages;
};

} // namespace vellorin::testing
