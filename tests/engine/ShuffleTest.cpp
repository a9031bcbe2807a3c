#include "engine/Shuffle.h"

#include "engine/CardGroups.h"
#include "engine/Reading.h"
#include "platform/RandomSource.h"
#include "support/QtPrinters.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>

namespace vellorin {
namespace {

// The cards 1..n in order, as a casting's card set.
CastingState deckOf(int count) {
    CastingState state;
    for (int card = 1; card <= count; ++card)
        state.casting.deckString += twoDigits(card);
    state.casting.deckCount = static_cast<std::int16_t>(count);
    return state;
}

QString orientations(const CastingState& state) {
    QString text;
    for (int place = 1; place <= state.casting.deckCount; ++place)
        text += state.deck.deckReversed[place] ? u'1' : u'0';
    return text;
}

// Gives the values it was told, then the last one again and again; counts the draws.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> values) : values(std::move(values)) {}
    double draw() override {
        ++draws;
        if (values.size() > 1) {
            const double value = values.front();
            values.pop_front();
            return value;
        }
        return values.front();
    }
    void seed(double) override {}
    void seedFromClock() override {}

    std::deque<double> values;
    int draws = 0;
};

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
        MersenneRandomSource random;
        random.seed(2026.1213);
        CastingState state = deckOf(c.count);
        shuffleDeck(state, random);
        EXPECT_EQ(state.casting.deckString, QString::fromLatin1(c.order)) << c.count;
        EXPECT_EQ(orientations(state), QString::fromLatin1(c.reversed)) << c.count;
        for (int place = 1; place <= c.count; ++place)
            EXPECT_EQ(state.deck.deckOrder[place],
                      groupValue(state.casting.deckString.mid(2 * place - 2, 2)))
                << "the order and the card set agree at place " << place;
    }
}

// Card 1 has no more reason than card 25 to end at place 1. The pick of a group draws the
// first group half as often as the others, so the shuffle is not perfectly even; an error
// in the order arithmetic shows as a chi-square in the thousands.
TEST(Shuffle, TenThousandShufflesLookFair) {
    MersenneRandomSource random;
    random.seed(20261213.0);
    const CastingState fresh = deckOf(25);
    std::array<std::array<int, 26>, 26> counts{};
    long reversed = 0;
    constexpr int shuffles = 10'000;
    for (int n = 0; n < shuffles; ++n) {
        CastingState state = fresh;
        shuffleDeck(state, random);
        for (int place = 1; place <= 25; ++place) {
            ++counts[state.deck.deckOrder[place]][place];
            reversed += state.deck.deckReversed[place];
        }
    }
    double chiSquare = 0;
    const double expected = shuffles / 25.0;
    for (int card = 1; card <= 25; ++card)
        for (int place = 1; place <= 25; ++place)
            chiSquare += std::pow(counts[card][place] - expected, 2) / expected;
    const double freedom = 24 * 24;
    EXPECT_LT(chiSquare, freedom + 6 * std::sqrt(2 * freedom));
    EXPECT_GT(chiSquare, freedom - 6 * std::sqrt(2 * freedom));
    EXPECT_NEAR(reversed / (25.0 * shuffles), 0.5, 0.01);
}

TEST(Shuffle, ADeckOfOneCardKeepsItsCardAndGetsAnOrientation) {
    for (double value : {0.0, 0.999}) {
        ScriptedRandom random({value});
        CastingState state = deckOf(1);
        state.casting.deckString = "07";
        shuffleDeck(state, random);
        EXPECT_EQ(state.casting.deckString, "07");
        EXPECT_EQ(state.deck.deckOrder[1], 7);
    }
}

TEST(Shuffle, AGroupStartIsOddAndTheFirstGroupComesHalfAsOften) {
    // 2..20 values thrown away, then ten candidates and the choice.
    ScriptedRandom random({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0, 0.5});
    EXPECT_EQ(pickGroupStart(1, 9, random), 5);
    EXPECT_EQ(random.draws, 1 + 2 + 10 + 1);

    MersenneRandomSource seeded;
    seeded.seed(7.0);
    int first = 0, second = 0;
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
        turnedIn |= !wasInward && card.inward;
        turnedOut |= wasInward && !card.inward;
        EXPECT_LE(std::abs(card.radius - radiusBefore), 361);
        EXPECT_LE((place.topLeft - QPoint(380, 204)).manhattanLength(), 2 * (300 + 361) + 2);
    }
    EXPECT_TRUE(turnedIn);
    EXPECT_TRUE(turnedOut);
    EXPECT_GT(card.radius, -362);
    EXPECT_LT(card.radius, 662);
}

} // namespace
} // namespace vellorin
