/*
 * Checks takeEntries, which turns the casting settings' text and check entries into a Casting,
 * together with entriesOf and recordOf, which turn a Casting back into entries and into its stored
 * record. typical() gives a set of entries that is accepted, and each test changes only what it
 * examines. takeEntries returns an empty optional on success. On refusal it returns the field,
 * line and message at fault and leaves the Casting untouched.
 */
#include "editors/CastingSettingsEntries.h"

#include "datafiles/CastingConversion.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vellorin {
namespace {

CastingSettingsEntries typical() {
    CastingSettingsEntries entries;
    // All runes chosen and small counts, so every limit checked later is met and a test can break
    // exactly one field.
    entries.runes.fill(true);
    entries.positionCount = "3";
    entries.labelCount = "3";
    entries.meaningCardPosition = "2";
    entries.lineWidth = "2";
    return entries;
}

TEST(CastingSettingsEntries, RunesChosenOutOfOrderAreStoredInCardOrder) {
    CastingSettingsEntries entries = typical();
    entries.runes = {};
    // runes is indexed from 0, so card n is at index n - 1. Cards 3, 1 and 25 are chosen out of
    // order.
    for (int card : {3, 1, 25})
        entries.runes[card - 1] = true;
    Casting casting;
    // The deck kind starts as Tarot to show that entries with runes chosen make it Rune.
    casting.deckKind = DeckKind::Tarot;
    ASSERT_FALSE(takeEntries(entries, casting));

    EXPECT_EQ(casting.cardSet, (std::vector<int>{1, 3, 25}));
    EXPECT_EQ(casting.deckKind, DeckKind::Rune);
    const CastingDefinition record = recordOf(casting);
    // Each chosen card is written as two digits in ascending order, so 1, 3 and 25 give 010325.
    EXPECT_EQ(record.deckString, "010325");
    EXPECT_EQ(record.deckCount, 3);
}

TEST(CastingSettingsEntries, CountsAndTheMeaningCardAreBroughtIntoRange) {
    struct Case {
        const char* positions;
        const char* labels;
        const char* meaningCard;
        int storedPositions, storedLabels, storedMeaningCard;
    };
    // Numbers above range are clamped: 100 labels become 78, and 25 positions stay 25 because all
    // 25 runes are chosen. A meaning card of 0, or one above the position count, becomes the
    // position count, so 0 and 4 with 3 positions both store 3. Blank text counts as 0, full-width
    // digits and surrounding spaces are read, and a number too large for int is clamped, not
    // refused.
    const Case cases[] = {
        {"25", "100", "5", 25, 78, 5},
        {"3", "2", "0", 3, 2, 3},
        {"3", "2", "4", 3, 2, 3},
        {"3", "2", "2", 3, 2, 2},
        {"", " ", "", 0, 0, 0},
        {"３", " 4 ", "０２", 3, 4, 2},
        {"7", "99999999999999", "1", 7, 78, 1},
    };
    for (const Case& c : cases) {
        CastingSettingsEntries entries = typical();
        entries.positionCount = c.positions;
        entries.labelCount = c.labels;
        entries.meaningCardPosition = c.meaningCard;
        Casting casting;
        ASSERT_FALSE(takeEntries(entries, casting)) << c.positions;
        EXPECT_EQ(casting.positionCount, c.storedPositions) << c.positions;
        EXPECT_EQ(casting.labelCount, c.storedLabels) << c.labels;
        EXPECT_EQ(casting.meaningCardPosition, c.storedMeaningCard) << c.meaningCard;
    }
}

TEST(CastingSettingsEntries, ALineWithEmptyBoxesStoresNoEndsAndKeepsItsCheck) {
    CastingSettingsEntries entries = typical();
    entries.lines[0] = {true, "", ""};
    entries.lines[1] = {false, "1", "3"};
    Casting casting;
    ASSERT_FALSE(takeEntries(entries, casting));

    EXPECT_EQ(casting.lines[0], (CastingLine{0, 0, true}));
    EXPECT_EQ(casting.lines[1], (CastingLine{1, 3, false}));
    // And back: an end of 0 shows as an empty box.
    EXPECT_EQ(entriesOf(casting).lines[0], (LineEntry{true, "", ""}));
    EXPECT_EQ(entriesOf(casting).lines[1], (LineEntry{false, "1", "3"}));
}

TEST(CastingSettingsEntries, ANegativeNumberOrTextIsRefusedWithItsFieldAndRange) {
    struct Case {
        void (*enter)(CastingSettingsEntries&);
        EntryField field;
        int line;
        const char* message;
    };
    // Each case breaks one field. The message names the field by its label, and a line is named by
    // its 1-based number, so index 6 reads ライン7. Line ends allow 0 to 78, so 79 is refused here,
    // while 100 labels in the test above were clamped. The line width allows 0 to 100.
    const Case cases[] = {
        {[](CastingSettingsEntries& e) { e.positionCount = "-1"; }, EntryField::PositionCount, 0,
         "「表示カード数」には 0～78 の数を入力して下さい。"},
        {[](CastingSettingsEntries& e) { e.labelCount = "三"; }, EntryField::LabelCount, 0,
         "「表示ラベル数」には 0～78 の数を入力して下さい。"},
        {[](CastingSettingsEntries& e) { e.meaningCardPosition = "1.5"; },
         EntryField::MeaningCardPosition, 0, "「意味札番号」には 0～78 の数を入力して下さい。"},
        {[](CastingSettingsEntries& e) { e.lines[6].from = "-2"; }, EntryField::LineFrom, 6,
         "「ライン7 のカード番号」には 0～78 の数を入力して下さい。"},
        {[](CastingSettingsEntries& e) { e.lines[24].to = "79"; }, EntryField::LineTo, 24,
         "「ライン25 のカード番号」には 0～78 の数を入力して下さい。"},
        {[](CastingSettingsEntries& e) { e.lineWidth = "x"; }, EntryField::LineWidth, 0,
         "「ライン幅」には 0～100 の数を入力して下さい。"},
    };
    for (const Case& c : cases) {
        CastingSettingsEntries entries = typical();
        entries.runes[0] = true;
        c.enter(entries);
        Casting casting;
        // A position count of 9 marks this Casting, so comparing it with before shows that nothing
        // was written into it.
        casting.positionCount = 9;
        const Casting before = casting;
        const std::optional<EntryRefusal> refusal = takeEntries(entries, casting);
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->field, c.field) << c.message;
        EXPECT_EQ(refusal->line, c.line) << c.message;
        EXPECT_EQ(refusal->message, QString::fromUtf8(c.message));
        EXPECT_EQ(casting, before) << "nothing is taken: " << c.message;
    }
}

TEST(CastingSettingsEntries, ACastingThatCouldNotBeCastIsRefusedNamingTheBoxes) {
    struct Case {
        int runesChosen;
        const char* positions;
        EntryField field;
        const char* message;
    };
    // Positions may not exceed the runes chosen, and the message quotes the rune count. With no
    // runes chosen the rune field is refused, even for 0 positions.
    const Case cases[] = {
        {3, "4", EntryField::PositionCount,
         "「表示カード数」には「使用カード枚数」（3 枚）以下の数を入力して下さい。"},
        {25, "100", EntryField::PositionCount,
         "「表示カード数」には「使用カード枚数」（25 枚）以下の数を入力して下さい。"},
        {0, "3", EntryField::Runes, "「使用カード」を 1 枚以上選択して下さい。"},
        {0, "0", EntryField::Runes, "「使用カード」を 1 枚以上選択して下さい。"},
    };
    for (const Case& c : cases) {
        CastingSettingsEntries entries = typical();
        entries.runes = {};
        // fill_n marks the first n runes, that is, cards 1 to n.
        std::fill_n(entries.runes.begin(), c.runesChosen, true);
        entries.positionCount = c.positions;
        Casting casting;
        const Casting before = casting;
        const std::optional<EntryRefusal> refusal = takeEntries(entries, casting);
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->field, c.field) << c.message;
        EXPECT_EQ(refusal->message, QString::fromUtf8(c.message));
        EXPECT_EQ(casting, before) << "nothing is taken: " << c.message;
    }
    CastingSettingsEntries asMany = typical();
    asMany.runes = {};
    std::fill_n(asMany.runes.begin(), 3, true);
    Casting casting;
    // Three runes for three positions are accepted, so the limit includes equality.
    EXPECT_FALSE(takeEntries(asMany, casting)) << "as many runes as positions may be cast";
}

TEST(CastingSettingsEntries, EachMeaningModeGoesToTheCastingAndBack) {
    // Modes 0 to 6 each pass through takeEntries, recordOf and entriesOf unchanged, so the whole
    // entry set survives a round trip.
    for (int mode = 0; mode < 7; ++mode) {
        CastingSettingsEntries entries = typical();
        entries.meaningMode = mode;
        Casting casting;
        ASSERT_FALSE(takeEntries(entries, casting));
        EXPECT_EQ(recordOf(casting).meaningDisplayMode, mode);
        EXPECT_EQ(entriesOf(casting), entries) << mode;
    }
}

} // namespace
} // namespace vellorin
