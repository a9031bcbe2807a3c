/*
 * Tests exporting journal readings to CSV and JSON, and backing the journal up and restoring it.
 * The fixture records two readings in a fresh journal. The first has runes 5 upright and 12
 * reversed, a key card, a question, and a note holding a comma, quotes and a line break. The
 * second is a one-rune reading with no known time and an outcome. Each test exports or backs up by
 * these ids and reads the result back from the scratch folder. readCsv parses the CSV text the way
 * a spreadsheet would, so the tests check the quoting rather than raw bytes.
 */
#include "journal/JournalExport.h"

#include "JournalFixtures.h"
#include "journal/JournalBackup.h"
#include "journal/JournalSchema.h"
#include "journal/JournalSearch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <sys/stat.h>

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

// The records of a CSV text as a spreadsheet reads them: fields split at commas outside
// quotes, records at CR+LF outside quotes, "" a quote inside a quoted field.
std::vector<QStringList> readCsv(const QString& text) {
    // The first record starts out open. Each CR+LF closes the current record and opens the next
    // one.
    std::vector<QStringList> records(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, a doubled quote stands for one quote character. The second quote is
        // skipped, so `"b""c"` reads as b"c.
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            field += u'"';
            ++i;
        } else if (c == u'"') {
            // A lone quote opens or closes quoting and is not kept in the field.
            quoted = !quoted;
        } else if (!quoted && c == u',') {
            records.back() << field;
            field.clear();
        } else if (!quoted && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            records.back() << field;
            field.clear();
            records.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The text must end with CR+LF. The pending field is never pushed, and the open record is
    // dropped. For `a,b\r\n` this yields one record {a, b}.
    records.pop_back(); // after the last line's CR+LF
    return records;
}

class JournalExport : public JournalTest {
protected:
    JournalExport() {
        // Minute 0 is 2026-03-01T00:00Z, which gives the recordedAt text both exports expect.
        // runeReading sets casting slot 2, which the CSV shows as "2".
        JournalReading first = runeReading({{5, false}, {12, true}}, minutesInto2026(0));
        first.question = QStringLiteral("引っ越すべき？");
        first.notes = QStringLiteral("カンマ, と \"引用\"\n二行目");
        first.result.hasKeyCard = true;
        // Filling the key card slot adds a 鍵札 line to the CSV card column and makes the JSON's
        // last card shown.
        first.result.cards[keyCardSlot] = {9, false, 0, 0};
        first.shown[keyCardSlot] = {QStringLiteral("名9"), ShownMeaning::Upright,
                                    QStringLiteral("正9")};
        // An invalid time leaves this reading's date columns empty. Its casting slot 0 is expected
        // as an empty column too.
        JournalReading second = runeReading({{3, true}}, QDateTime(), QStringLiteral("ワンルーン"));
        second.castingSlot = 0;
        second.outcome = QStringLiteral("その通りになった");
        firstId = *journal.record(first);
        secondId = *journal.record(second);
    }

    QString file(const QString& name) const { return folder.path(name); }
    QByteArray bytesOf(const QString& name) const { return folder.readBytes(name); }

    Journal journal{journalPath()};
    qint64 firstId = 0;
    qint64 secondId = 0;
};

TEST_F(JournalExport, ACsvFileReadsBackInASpreadsheetsWay) {
    // The ids are given second first, and the CSV rows follow that order: records[1] is the second
    // reading.
    ASSERT_TRUE(exportReadingsAsCsv(journal, {secondId, firstId}, file("readings.csv")));
    const QByteArray bytes = bytesOf("readings.csv");
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte order mark";
    const std::vector<QStringList> records = readCsv(QString::fromUtf8(bytes.mid(3)));
    // One header record plus one record for each exported reading.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (QStringList{"番号", "記録日時", "日付", "キャスティング番号",
                                       "キャスティング", "質問", "カード", "ノート", "結果"}));
    EXPECT_EQ(records[1], (QStringList{QString::number(secondId), "", "", "", "ワンルーン", "",
                                       "過去：名3（逆位置）", "", "その通りになった"}));
    const QStringList first = records[2];
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first[0], QString::number(firstId));
    EXPECT_EQ(first[1], "2026-03-01T00:00:00.000Z");
    EXPECT_EQ(first[3], "2");
    EXPECT_EQ(first[5], "引っ越すべき？");
    // Each card becomes "label：name（orientation）", with the lines joined by LF inside one quoted
    // field. Positions come first and the key card last.
    EXPECT_EQ(first[6], "過去：名5（正位置）\n現在：名12（逆位置）\n鍵札：名9（正位置）");
    EXPECT_EQ(first[7], "カンマ, と \"引用\"\n二行目");
}

TEST_F(JournalExport, AJsonFileHoldsEveryFieldWithTheMeaningsShown) {
    ASSERT_TRUE(exportReadingsAsJson(journal, {firstId}, file("readings.json")));
    const QJsonArray readings =
        QJsonDocument::fromJson(bytesOf("readings.json")).object()["readings"].toArray();
    ASSERT_EQ(readings.size(), 1);
    const QJsonObject reading = readings[0].toObject();
    EXPECT_EQ(reading["id"].toInteger(), firstId);
    EXPECT_EQ(reading["recordedAt"].toString(), "2026-03-01T00:00:00.000Z");
    EXPECT_EQ(reading["castingName"].toString(), "スリールーン");
    EXPECT_EQ(reading["deckKind"].toString(), "rune");
    // 25 is the deck of runes 1 to 25 that runeReading builds.
    EXPECT_EQ(reading["deck"].toArray().size(), 25);
    EXPECT_EQ(reading["notes"].toString(), "カンマ, と \"引用\"\n二行目");
    const QJsonArray cards = reading["cards"].toArray();
    // Positions come first and the special slots follow. Index 2 is the meaning card and index 4
    // is the key card, as the checks below show.
    ASSERT_EQ(cards.size(), 5) << "two positions and the three special slots";
    const QJsonObject present = cards[1].toObject();
    EXPECT_EQ(present["label"].toString(), "現在");
    EXPECT_EQ(present["card"].toInt(), 12);
    EXPECT_TRUE(present["readReversed"].toBool());
    EXPECT_EQ(present["meaningShown"].toString(), "reversed");
    EXPECT_EQ(present["meaning"].toString(), "逆12");
    EXPECT_FALSE(cards[2].toObject()["shown"].toBool()) << "no meaning card";
    EXPECT_TRUE(cards[4].toObject()["shown"].toBool()) << "the key card";
}

TEST_F(JournalExport, AnExportThatCannotBeWrittenIsSaid) {
    // The folder does not exist, so the write fails and a single message is shown.
    EXPECT_FALSE(exportReadingsAsCsv(journal, {firstId}, file("no such folder/readings.csv")));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("ファイル書込みエラー"));
}

TEST_F(JournalExport, ABackUpBringsTheJournalBackAsItWas) {
    ASSERT_TRUE(backUpJournal(journal, file("journal backup.db")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file("journal backup.db")).constData(), &status), 0);
    // The back-up file is readable and writable by its owner only.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // No temporary ".new" file is left once the back-up is done.
    EXPECT_FALSE(QFile::exists(file("journal backup.db.new")));

    // This snapshot of the first reading is compared after the restore.
    const std::optional<JournalReading> first = journal.reading(firstId);
    // Adding a reading, rewriting a note and deleting a reading make the journal differ from the
    // back-up in three ways.
    journal.record(runeReading({{1, false}}, minutesInto2026(9)));
    journal.saveNotes(firstId, QStringLiteral("書き直した"), {});
    journal.remove(secondId);

    EXPECT_EQ(restoreJournal(journal, file("journal backup.db")), RestoreOutcome::Restored);
    EXPECT_EQ(readingCount(journal), 2);
    EXPECT_EQ(journal.reading(firstId), first);
    EXPECT_EQ(journal.reading(secondId)->outcome, "その通りになった");
    // The rewritten note is gone from search, and the original question and the deleted reading's
    // outcome are found again. This shows the word index is restored along with the rows.
    EXPECT_EQ(findReadings(journal, {.words = QStringLiteral("書き直した")}).total, 0);
    EXPECT_EQ(findReadings(journal, {.words = QStringLiteral("引っ越す")}).total, 1)
        << "the word index follows";
    EXPECT_EQ(findReadings(journal, {.words = QStringLiteral("通り")}).total, 1);
    EXPECT_TRUE(messages.shown.isEmpty());

    // A back-up replaces an older one as a whole.
    ASSERT_TRUE(backUpJournal(journal, file("journal backup.db")));
    // Restoring the second back-up still yields the two readings, not a mix with the older file.
    EXPECT_EQ(restoreJournal(journal, file("journal backup.db")), RestoreOutcome::Restored);
    EXPECT_EQ(readingCount(journal), 2);
}

// The file is checked before anything is replaced; the journal stays as it was.
TEST_F(JournalExport, ARestoreRefusesWhatIsNoBackUpOfAJournal) {
    // 9000 bytes of 'g' and an empty file are two files that are not SQLite databases at all.
    folder.writeBytes("garbage.db", QByteArray(9000, 'g'));
    folder.writeBytes("empty.db", {});
    {
        // A real journal file whose application id has been changed.
        Journal other(file("other.db"));
        QSqlQuery(other.database()).exec("PRAGMA application_id = 7");
    }
    {
        // A real journal whose schema version is one past what this program knows.
        Journal newer(file("newer.db"));
        QSqlQuery(newer.database())
            .exec(QString("PRAGMA user_version = %1").arg(journalSchemaVersion + 1));
    }
    // Each case pairs a file with the outcome and the words expected in the single message.
    // missing.db is never created.
    const struct {
        const char* name;
        RestoreOutcome outcome;
        const char* said;
    } cases[] = {
        {"garbage.db", RestoreOutcome::NotAJournal, "ジャーナルのバックアップではない"},
        {"empty.db", RestoreOutcome::NotAJournal, "ジャーナルのバックアップではない"},
        {"missing.db", RestoreOutcome::NotAJournal, "ジャーナルのバックアップではない"},
        {"other.db", RestoreOutcome::NotAJournal, "ジャーナルのバックアップではない"},
        {"newer.db", RestoreOutcome::NewerJournal, "新しいバージョン"},
    };
    const std::optional<JournalReading> first = journal.reading(firstId);
    for (const auto& c : cases) {
        // Cleared for each case, so each refusal must show exactly one message.
        messages.shown.clear();
        EXPECT_EQ(restoreJournal(journal, file(c.name)), c.outcome) << c.name;
        ASSERT_EQ(messages.shown.size(), 1) << c.name;
        EXPECT_TRUE(messages.shown[0].contains(QString::fromUtf8(c.said))) << c.name;
        EXPECT_EQ(readingCount(journal), 2) << c.name;
        EXPECT_EQ(journal.reading(firstId), first) << c.name;
    }
    // Restoring from a missing file does not create it.
    EXPECT_FALSE(QFile::exists(file("missing.db")));
    // After all the refusals, the journal still records.
    EXPECT_TRUE(journal.record(runeReading({{1, false}}, minutesInto2026(9))))
        << "the journal goes on";
}

} // namespace
} // namespace vellorin
