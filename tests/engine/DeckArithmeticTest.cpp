/*
 * Tests the pure deck functions on decks of numbered cards: cuts with the parts swapped or
 * reversed, whole-deck reversal, piles taken and stacked, piles turned end for end, and the
 * interval walk. Results are compared as range text such as "41..78 1..40", which keeps failures
 * readable. A separate test checks that each card's orientation travels with it.
 */
#include "engine/DeckArithmetic.h"

#include <gtest/gtest.h>
#include <numeric>

namespace vellorin {
namespace {

// Cards 1..n in place order, upright but for the cards listed as reversed.
DeckCards deckOf(int count, std::vector<int> reversed = {}) {
    DeckCards cards;
    for (int card = 1; card <= count; ++card)
        cards.push_back(
            {card, std::find(reversed.begin(), reversed.end(), card) != reversed.end()});
    return cards;
}

// The card numbers of a run of places, written as the ranges they form: "41..78 1..40".
std::string ranges(const DeckCards& cards) {
    std::string text;
    for (std::size_t i = 0; i < cards.size();) {
        const int first = cards[i].card;
        // The step is +1 or -1 when the next card is adjacent, and 0 otherwise, which ends the run
        // at one card. For example, 40 39 … 1 gives a step of -1 and the text "40..1".
        const int step = i + 1 < cards.size() && std::abs(cards[i + 1].card - first) == 1
                             ? cards[i + 1].card - first
                             : 0;
        std::size_t j = i;
        // Extends the run only while each neighbour keeps the same step. So "78 1..77" splits at
        // 78, since 1 - 78 is not 1.
        while (step != 0 && j + 1 < cards.size() && cards[j + 1].card - cards[j].card == step)
            ++j;
        text += (text.empty() ? "" : " ") + std::to_string(first) +
                (j > i ? ".." + std::to_string(cards[j].card) : "");
        i = j + 1;
    }
    return text;
}

TEST(DeckArithmetic, CutsReversalsAndPilesRearrangeTheDeck) {
    const DeckCards deck = deckOf(78);
    const struct {
        const char* what;
        DeckCards result;
        std::string expected;
    } cases[] = {
        {"cut at 41, parts swapped", cutAndSwap(deck, 41), "41..78 1..40"},
        {"cut at 41, parts reversed", cutAndReverse(deck, 41), "40..1 78..41"},
        {"cut on the last card, swapped", cutAndSwap(deck, 78), "78 1..77"},
        {"cut on the last card, reversed", cutAndReverse(deck, 78), "77..1 78"},
        {"the whole deck reversed", reversedOrder(deck), "78..1"},
        {"reversed twice", reversedOrder(reversedOrder(deck)), "1..78"},
        {"two piles at 41, swapped", stacked({pileOf(deck, 41, 78), pileOf(deck, 1, 40)}),
         "41..78 1..40"},
        {"three piles at 20 and 50, upper and middle swapped",
         stacked({pileOf(deck, 20, 49), pileOf(deck, 1, 19), pileOf(deck, 50, 78)}),
         "20..49 1..19 50..78"},
        {"a deck of one card cut and reversed", reversedOrder(deckOf(1)), "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ranges(c.result), c.expected) << c.what;
}

TEST(DeckArithmetic, OrientationsTravelWithTheirCards) {
    const DeckCards deck = deckOf(78, {3, 45});
    for (const DeckCards& result :
         {cutAndSwap(deck, 41), cutAndReverse(deck, 41), reversedOrder(deck)})
        for (const DeckCard& card : result)
            EXPECT_EQ(card.reversed, card.card == 3 || card.card == 45) << card.card;
}

TEST(DeckArithmetic, ATurnedPileKeepsItsOrderAndTurnsEveryCard) {
    // Two piles cut at 41, the lower one turned end for end.
    const DeckCards deck = deckOf(78, {50});
    // Turning the pile keeps the numbers in order but flips every card's orientation. So the
    // already reversed card 50 comes out upright.
    const DeckCards result = stacked({pileOf(deck, 1, 40), turnedEndForEnd(pileOf(deck, 41, 78))});
    EXPECT_EQ(ranges(result), "1..78");
    for (const DeckCard& card : result)
        EXPECT_EQ(card.reversed, card.card >= 41 && card.card != 50) << card.card;
    EXPECT_EQ(turnedEndForEnd(turnedEndForEnd(deck)), deck) << "turned twice, as it was";
}

TEST(DeckArithmetic, TheIntervalWalkTakesEveryPlaceOnce) {
    // Steps 7 places round 78, wrapping past the end: 77 + 7 is place 6, then 13.
    const std::vector<int> walk = intervalWalk(78, 7);
    const std::vector<int> first{7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 6, 13};
    EXPECT_EQ(std::vector<int>(walk.begin(), walk.begin() + 13), first);
    // The walk ends at 78.
    EXPECT_EQ(walk.back(), 78);
    std::vector<int> sorted = walk;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(78);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);

    const struct {
        int count, step;
        std::vector<int> walk;
    } cases[] = {
        {5, 1, {1, 2, 3, 4, 5}},
        {1, 1, {1}},
        {6, 3, {3, 6, 4, 1, 5, 2}},
        {4, 2, {2, 4, 3, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intervalWalk(c.count, c.step), c.walk) << c.count << " by " << c.step;
}

} // namespace
} // namespace vellorin
