/*
 * Checks shuffleDeck, pickGroupStart and stepWhirl from four sides: exact decks from a seeded
 * MersenneRandomSource, statistics over many seeded shuffles, a one-card deck under scripted
 * draws, and the bounds a whirling card keeps over 500 steps. deckOf builds the ordered, upright
 * input deck. cardNumbers and orientations flatten a shuffled deck into strings, so a whole deck
 * is compared in one expectation.
 */
#include "engine/Shuffle.h"

#include "platform/RandomSource.h"
#include "support/QtPrinters.h"
#include "support/ScriptedRandom.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::ScriptedRandom;

// The cards 1..n in order, all upright.
DeckCards deckOf(int count) {
    DeckCards deck;
    for (int card = 1; card <= count; ++card)
        deck.push_back({card, false});
    return deck;
}

// Each card number is padded to two digits, so card 7 gives "07" and a 25-card deck gives 50
// characters; with every number the same width, no separator is needed.
QString cardNumbers(const DeckCards& deck) {
    QString text;
    for (const DeckCard& card : deck)
        text += QStringLiteral("%1").arg(card.card, 2, 10, QLatin1Char('0'));
    return text;
}

// One character per card, '1' for reversed and '0' for upright, in deck order.
QString orientations(const DeckCards& deck) {
    QString text;
    for (const DeckCard& card : deck)
        text += card.reversed ? u'1' : u'0';
    return text;
}

// The generator's output is fixed by its definition, so a seed gives the same deck on
// every machine.
TEST(Shuffle, AFixedSeedGivesTheSameDeckEverywhere) {
    const struct {
        int count;
        const char* order;
        const char* reversed;
    } cases[] = {
        {25, "17082107141613242504050901122215230603201810190211", "1100001111101111000100010"},
        {78,
         "36326862063345545719427467225847383441301475397677162104706029480873281243632426105909"
         "6644310556074027370325022371491552516964613553017213501865175520467811",
         "110011010001000010011010111001000100111101101011110010000101011100101111111011"},
    };
    for (const auto& c : cases) {
        // Each case gets its own generator from the same seed, so the 78-card case does not
        // continue the draws of the 25-card case.
        MersenneRandomSource random;
        random.seed(2026.1213);
        DeckCards deck = deckOf(c.count);
        shuffleDeck(deck, random);
        // Streaming c.count labels a failure with the deck size of the case.
        EXPECT_EQ(cardNumbers(deck), QString::fromLatin1(c.order)) << c.count;
        EXPECT_EQ(orientations(deck), QString::fromLatin1(c.reversed)) << c.count;
    }
}

// Card 1 has no more reason than card 25 to end at place 1. The pick of a group draws the
// first group half as often as the others, so the shuffle is not perfectly even; an error
// in the order arithmetic shows as a chi-square in the thousands.
TEST(Shuffle, TenThousandShufflesLookFair) {
    MersenneRandomSource random;
    random.seed(20261213.0);
    const DeckCards fresh = deckOf(25);
    // Cards and places are both counted from 1, so index 0 of each row and column stays unused.
    std::array<std::array<int, 26>, 26> counts{};
    long reversed = 0;
    constexpr int shuffles = 10'000;
    for (int n = 0; n < shuffles; ++n) {
        DeckCards deck = fresh;
        shuffleDeck(deck, random);
        for (int place = 1; place <= 25; ++place) {
            ++counts[deck[place - 1].card][place];
            reversed += deck[place - 1].reversed;
        }
    }
    double chiSquare = 0;
    // Each card-place cell expects 10000 / 25 = 400 hits.
    const double expected = shuffles / 25.0;
    for (int card = 1; card <= 25; ++card)
        for (int place = 1; place <= 25; ++place)
            chiSquare += std::pow(counts[card][place] - expected, 2) / expected;
    // A 25 by 25 table has 24 * 24 = 576 degrees of freedom; sqrt(2 * 576) is about 33.9, so both
    // bounds together accept roughly 372 to 780, six standard deviations either side.
    const double freedom = 24 * 24;
    EXPECT_LT(chiSquare, freedom + 6 * std::sqrt(2 * freedom));
    EXPECT_GT(chiSquare, freedom - 6 * std::sqrt(2 * freedom));
    // 25 cards times 10,000 shuffles gives 250,000 orientations, of which half should be reversed,
    // to within one percent.
    EXPECT_NEAR(reversed / (25.0 * shuffles), 0.5, 0.01);
}

TEST(Shuffle, ADeckOfOneCardKeepsItsCardAndGetsAnOrientation) {
    // The two scripted values sit at both ends of the draw range; only the card is checked, not
    // which orientation it got.
    for (double value : {0.0, 0.999}) {
        ScriptedRandom random({value});
        DeckCards deck{{7, false}};
        shuffleDeck(deck, random);
        EXPECT_EQ(deck.size(), 1u);
        EXPECT_EQ(deck[0].card, 7);
    }
}

TEST(Shuffle, AGroupStartIsOddAndTheFirstGroupComesHalfAsOften) {
    // 2..20 values thrown away, then ten candidates and the choice.
    ScriptedRandom random({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0, 0.5});
    EXPECT_EQ(pickGroupStart(1, 9, random), 5);
    // Fourteen draws: one fixes how many values are thrown away, two are thrown away, ten are
    // candidates, and one makes the choice.
    EXPECT_EQ(random.draws, 1 + 2 + 10 + 1);

    MersenneRandomSource seeded;
    seeded.seed(7.0);
    int first = 0, second = 0;
    // 20,000 seeded picks in 1..9: each must be odd, and start 1 should come about half as often
    // as start 3, to within 0.06.
    for (int n = 0; n < 20'000; ++n) {
        const int start = pickGroupStart(1, 9, seeded);
        ASSERT_EQ(start % 2, 1);
        first += start == 1;
        second += start == 3;
    }
    EXPECT_NEAR(double(first) / second, 0.5, 0.06);
}

TEST(Shuffle, AWhirlingCardTurnsBackAtTheRimAndAtTheCentre) {
    MersenneRandomSource random;
    random.seed(3.0);
    WhirlCard card;
    bool turnedIn = false, turnedOut = false;
    for (int step = 0; step < 500; ++step) {
        const bool wasInward = card.inward;
        const int radiusBefore = card.radius;
        const WhirlStep place = stepWhirl(card, random, {400, 240}, {20, 36});
        EXPECT_GE(card.radiusStep, 60);
        EXPECT_LE(card.radiusStep, 361);
        EXPECT_GE(card.angleStep, 120);
        EXPECT_LE(card.angleStep, 723);
        // A flip is recorded only when inward changes across one step; the test needs both
        // directions to occur somewhere in the 500 steps.
        turnedIn |= !wasInward && card.inward;
        turnedOut |= wasInward && !card.inward;
        EXPECT_LE(std::abs(card.radius - radiusBefore), 361);
        EXPECT_LE((place.topLeft - QPoint(380, 204)).manhattanLength(), 2 * (300 + 361) + 2);
    }
    EXPECT_TRUE(turnedIn);
    EXPECT_TRUE(turnedOut);
    // The radius may go past zero while turning back at the centre, but stays within one largest
    // step beyond its range.
    EXPECT_GT(card.radius, -362);
    EXPECT_LT(card.radius, 662);
}

} // namespace
} // namespace vellorin
