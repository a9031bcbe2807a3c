/*
 * Checks runeStatistics and castingsUsedMost over a journal kept in a scratch file. Each test
 * records readings built with runeReading, then compares the counted uprights, reversals, chances
 * and casting uses with numbers worked out by hand. The second argument is a filter of casting
 * name and time span that narrows which readings count.
 */
#include "journal/JournalStatistics.h"

#include "JournalFixtures.h"

namespace vellorin {
namespace {

using testing::JournalTest;
using testing::minutesInto2026;
using testing::runeReading;

class JournalStatistics : public JournalTest {
protected:
    // A member initialised from the fixture's journalPath(), so each test opens its journal before
    // the test body runs.
    Journal journal{journalPath()};
};

// Counted: the positions of rune readings that the result shows, read as the result reads
// them. Left out: disabled positions, special cards and tarot readings.
TEST_F(JournalStatistics, CountsEachRuneUprightAndReversedAgainstChance) {
    journal.record(runeReading({{5, false}, {12, true}, {25, false}}, minutesInto2026(0)));
    JournalReading second = runeReading({{5, true}, {7, false}, {6, false}, {5, false}},
                                        minutesInto2026(60), QStringLiteral("四枚"));
    second.result.cards[3].orientationRule = 2; // always reversed: 6 reads reversed
    // The fourth position holds rune 5 drawn upright; disabling it keeps that draw out of every
    // count.
    second.result.disabled[4] = true;
    second.result.hasSignificator = true;
    // The significator is rune 5 upright, yet rune 5 still reads one upright below, so special
    // cards are not counted.
    second.result.cards[significatorSlot] = {5, false, 0, 0};
    journal.record(second);
    JournalReading tarot = runeReading({{5, false}}, minutesInto2026(70));
    // deckKind 0 makes this a tarot reading, so it drops out of readings and runesDrawn alike.
    tarot.result.deckKind = 0;
    journal.record(tarot);
    JournalReading fewRunes = runeReading({{1, false}, {2, true}}, minutesInto2026(80));
    // A deck of runes 1 to 4 only: this reading's two positions spread their chance over four
    // runes instead of twenty-five.
    fewRunes.deck = {1, 2, 3, 4};
    journal.record(fewRunes);

    const RuneStatistics statistics = runeStatistics(journal, {});
    // The tarot reading is left out, leaving three readings; their 3 + 3 + 2 counted positions
    // give 8 runes drawn.
    EXPECT_EQ(statistics.readings, 3);
    EXPECT_EQ(statistics.runesDrawn, 8);
    // Runes 3 and 24 were never drawn, so both must read zero either way.
    const struct {
        int rune, upright, reversed;
    } counts[] = {{1, 1, 0},  {2, 0, 1},  {5, 1, 1}, {6, 0, 1}, {7, 1, 0},
                  {12, 0, 1}, {25, 1, 0}, {3, 0, 0}, {24, 0, 0}};
    for (const auto& count : counts) {
        EXPECT_EQ(statistics.runes[count.rune].upright, count.upright) << count.rune;
        EXPECT_EQ(statistics.runes[count.rune].reversed, count.reversed) << count.rune;
    }
    // Five positions as drawn and one always reversed over the 25 runes, two as drawn over
    // runes 1..4.
    EXPECT_DOUBLE_EQ(statistics.runes[24].chanceUpright, 5 * 0.5 / 25);
    // The always-reversed position puts its whole 1/25 on the reversed side only.
    EXPECT_DOUBLE_EQ(statistics.runes[24].chanceReversed, 5 * 0.5 / 25 + 1.0 / 25);
    // Rune 3 is also in the small deck, so it gains 2 * 0.5 / 4 on top of its share of the
    // full-deck positions.
    EXPECT_DOUBLE_EQ(statistics.runes[3].chanceUpright, 5 * 0.5 / 25 + 2 * 0.5 / 4);
    // Summed over all runes, the chances give one expected rune per counted position: 5 + 1 + 2 =
    // 8, the runes drawn.
    double chance = 0;
    for (const RuneCount& rune : statistics.runes)
        chance += rune.chanceUpright + rune.chanceReversed;
    EXPECT_DOUBLE_EQ(chance, statistics.runesDrawn);
}

TEST_F(JournalStatistics, CountsOverACastingAndAPeriod) {
    journal.record(runeReading({{5, false}}, minutesInto2026(0)));
    journal.record(runeReading({{5, true}}, minutesInto2026(60), QStringLiteral("一枚")));
    journal.record(runeReading({{5, true}, {6, true}}, minutesInto2026(120)));
    journal.record(runeReading({{5, false}}, QDateTime()));

    // Only the second reading was given another casting name, so three readings remain: two have
    // rune 5 upright (minute 0 and the undated one) and one has it reversed.
    const RuneStatistics three =
        runeStatistics(journal, {.castingName = QStringLiteral("スリールーン")});
    EXPECT_EQ(three.readings, 3);
    EXPECT_EQ(three.runes[5].upright, 2);
    EXPECT_EQ(three.runes[5].reversed, 1);
    // The span from 30 to 121 minutes takes only the readings at 60 and 120, both with rune 5
    // reversed; the undated reading falls outside any period.
    const RuneStatistics period =
        runeStatistics(journal, {.from = minutesInto2026(30), .until = minutesInto2026(121)});
    EXPECT_EQ(period.readings, 2);
    EXPECT_EQ(period.runes[5].upright, 0);
    EXPECT_EQ(period.runes[5].reversed, 2);
    EXPECT_EQ(period.runesDrawn, 3);
}

TEST_F(JournalStatistics, NamesTheCastingsUsedMost) {
    for (const char* casting :
         {"スリールーン", "ワンルーン", "スリールーン", "テンクロス", "ワンルーン", "スリールーン"})
        journal.record(runeReading({{1, false}}, minutesInto2026(0), QString::fromUtf8(casting)));
    // Six readings over three castings give counts of 3, 2 and 1, listed most used first and cut
    // to the number asked for.
    EXPECT_EQ(castingsUsedMost(journal, {}, 2),
              (std::vector<CastingUse>{{"スリールーン", 3}, {"ワンルーン", 2}}));
    EXPECT_EQ(castingsUsedMost(journal, {}, 10).back(), (CastingUse{"テンクロス", 1}));
    // All six readings sit at minute 0, so a period from minute 1 finds none and the list is
    // empty.
    EXPECT_EQ(castingsUsedMost(journal, {.from = minutesInto2026(1)}, 10),
              std::vector<CastingUse>{});
}

} // namespace
} // namespace vellorin
