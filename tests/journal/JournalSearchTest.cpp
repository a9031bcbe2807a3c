#include "journal/JournalSearch.h"

#include "JournalFixtures.h"

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

// Four readings, oldest first: 恋愛 (runes 5, 12 reversed, 25) with a question and a note;
// 仕事 in ファイブクロス (runes 1, 2, 3 reversed) with a note and an outcome; 旅 (runes 5
// reversed, 7, 9) whose rune 7 showed a meaning of its own; and one brought in from the
// history (runes 12, 13, 14), its time not known.
class JournalSearch : public JournalTest {
protected:
    JournalSearch() {
        JournalReading loveReading =
            runeReading({{5, false}, {12, true}, {25, false}}, minutesInto2026(0));
        loveReading.question = QStringLiteral("恋愛はどうなる？");
        loveReading.notes = QStringLiteral("彼との関係に新しい始まりを感じた");
        JournalReading workReading =
            runeReading({{1, false}, {2, false}, {3, true}}, minutesInto2026(60),
                        QStringLiteral("ファイブクロス"));
        workReading.notes = QStringLiteral("仕事の転機。100%の確信はない");
        workReading.outcome = QStringLiteral("昇進した");
        JournalReading travelReading =
            runeReading({{5, true}, {7, false}, {9, false}}, minutesInto2026(120));
        travelReading.shown[2].meaning = QStringLiteral("旅立ちと変化の兆し");
        const JournalReading broughtReading =
            runeReading({{12, false}, {13, false}, {14, false}}, QDateTime());
        for (const JournalReading& reading :
             {loveReading, workReading, travelReading, broughtReading})
            ids.push_back(*journal.record(reading));
    }

    std::vector<qint64> found(const JournalQuery& query) {
        const JournalPage page = findReadings(journal, query);
        std::vector<qint64> result;
        for (const JournalRow& row : page.rows)
            result.push_back(row.id);
        // A count covers every page: it agrees with a list that ends on its page.
        if (query.offset == 0 && std::ssize(result) < query.limit)
            EXPECT_EQ(page.total, std::ssize(result)) << query.words.toStdString();
        return result;
    }
    std::vector<qint64> idsOf(std::initializer_list<int> readings) const {
        std::vector<qint64> result;
        for (int reading : readings)
            result.push_back(ids[reading]);
        return result;
    }

    Journal journal{journalPath()};
    std::vector<qint64> ids; // love, work, travel, brought
    enum { love, work, travel, brought };
};

// Three characters or more go through the word index, shorter words through LIKE; each
// word of several must be found.
TEST_F(JournalSearch, FindsAWordInQuestionsNotesOutcomesLabelsNamesAndMeanings) {
    const struct {
        const char* words;
        std::vector<qint64> expected;
    } cases[] = {
        {"新しい始まり", idsOf({love})},                // a note
        {"転機", idsOf({work})},                        // two characters of a note
        {"恋愛", idsOf({love})},                        // two characters of a question
        {"昇進した", idsOf({work})},                    // an outcome
        {"変化の兆し", idsOf({travel})},                // a meaning as shown
        {"兆し", idsOf({travel})},                      // two characters of a meaning
        {"正25", idsOf({love})},                        // a meaning
        {"名12", idsOf({brought, love})},               // a card's name
        {"現在", idsOf({brought, travel, work, love})}, // a label
        {"ファイブ", idsOf({work})},                    // a casting's name
        {"仕事 転機", idsOf({work})},                   // two words, both found
        {"仕事　恋愛", idsOf({})},                      // an ideographic space between them
        {"100%", idsOf({work})},                        // LIKE's wild cards stand for themselves
        {"0%の", idsOf({work})},
        {"%", idsOf({work})},
        {"_", idsOf({})},
        {"\"", idsOf({})}, // and so do the index's quotes
        {"引用\"符", idsOf({})},
        {"見つからない", idsOf({})},
        {"", idsOf({brought, travel, work, love})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found({.words = QString::fromUtf8(c.words)}), c.expected) << c.words;
}

TEST_F(JournalSearch, FiltersByRuneOrientationCastingAndPeriod) {
    EXPECT_EQ(found({.rune = 5}), idsOf({travel, love}));
    EXPECT_EQ(found({.rune = 5, .reversed = true}), idsOf({travel}));
    EXPECT_EQ(found({.rune = 5, .reversed = false}), idsOf({love}));
    EXPECT_EQ(found({.rune = 12, .reversed = false}), idsOf({brought}));
    EXPECT_EQ(found({.filter = {.castingName = QStringLiteral("スリールーン")}}),
              idsOf({brought, travel, love}));
    EXPECT_EQ(found({.filter = {.from = minutesInto2026(30), .until = minutesInto2026(120)}}),
              idsOf({work}))
        << "until is not included, a reading of no known time never";
    EXPECT_EQ(found({.filter = {.from = minutesInto2026(0)}}), idsOf({travel, work, love}));
    EXPECT_EQ(found({.filter = {.castingName = QStringLiteral("スリールーン")},
                     .words = QStringLiteral("名5"),
                     .rune = 25}),
              idsOf({love}));
}

TEST_F(JournalSearch, ListsNewestFirstAPageAtATimeWithTheRunesShown) {
    EXPECT_EQ(found({.limit = 2}), idsOf({brought, travel}));
    EXPECT_EQ(found({.limit = 2, .offset = 2}), idsOf({work, love}));
    EXPECT_EQ(findReadings(journal, {.limit = 1}).total, 4) << "a count covers every page";
    EXPECT_EQ(findReadings(journal, {.limit = 2, .offset = 2}).total, 4);
    EXPECT_EQ(findReadings(journal, {.limit = 2, .offset = 9}).total, 4) << "past the last page";

    const std::vector<JournalRow> rows = findReadings(journal, {.limit = 4}).rows;
    const JournalRow& row = rows.back();
    EXPECT_EQ(row.id, ids[love]);
    EXPECT_EQ(row.recordedAt, minutesInto2026(0));
    EXPECT_EQ(row.castingName, "スリールーン");
    EXPECT_EQ(row.castingSlot, 2);
    EXPECT_EQ(row.deckKind, 1);
    EXPECT_EQ(row.question, "恋愛はどうなる？");
    EXPECT_TRUE(row.hasNotes);
    EXPECT_FALSE(row.hasOutcome);
    EXPECT_EQ(row.cards, (std::vector<ListedCard>{{1, 5, false}, {2, 12, true}, {3, 25, false}}));
    EXPECT_FALSE(rows.front().recordedAt.isValid());
}

// The word index follows edits and deletions.
TEST_F(JournalSearch, FindsNotesAsSavedAndNothingOfADeletedReading) {
    ASSERT_TRUE(
        journal.saveNotes(ids[travel], QStringLiteral("山の上の神社"), QStringLiteral("晴れ")));
    EXPECT_EQ(found({.words = QStringLiteral("山の上")}), idsOf({travel}));
    EXPECT_EQ(found({.words = QStringLiteral("晴れ")}), idsOf({travel}));
    ASSERT_TRUE(journal.saveNotes(ids[love], {}, {}));
    EXPECT_EQ(found({.words = QStringLiteral("新しい始まり")}), idsOf({}));
    ASSERT_TRUE(journal.remove(ids[work]));
    EXPECT_EQ(found({.words = QStringLiteral("昇進した")}), idsOf({}));
    EXPECT_EQ(found({.words = QStringLiteral("転機")}), idsOf({}));
    EXPECT_EQ(found({.rune = 3}), idsOf({}));
}

} // namespace
} // namespace vellorin
