/*
 * Turns draws from one RandomSource into a deck order, a reversal flag for each place and the
 * whirl's card positions. shuffleDeck gathers the card numbers and runs shuffledOrder, which calls
 * pickGroupStart once for each card on each of its passes. It then runs dealtOrientations on the
 * same generator. The result therefore depends on the generator state and on the order of these
 * calls. stepWhirl carries a WhirlCard's angle, radius and direction from one call to the next.
 */
#include "engine/Shuffle.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace vellorin {

namespace {

// floor(k * U + m): an integer from m to m + k - 1.
int drawBetween(RandomSource& random, double k, double m) {
    // With k = 19 and m = 2, a draw of 0.5 gives floor(11.5) = 11.
    return static_cast<int>(std::floor(k * random.draw() + m));
}

// Halves to even, as every rounding of the table.
int rounded(double value) {
    // Under the default rounding mode, nearbyint takes halves to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// Multiplying by this turns degrees into radians for cos and sin.
constexpr double degrees = std::numbers::pi / 180;

} // namespace

int pickGroupStart(int p, int q, RandomSource& random) {
    // The inner draw sets how many draws are thrown away before the candidates are drawn.
    throwAwayDraws(random, drawBetween(random, 19, 2));
    int candidates[10];
    for (int& candidate : candidates)
        candidate = drawBetween(random, q - p + 1, p);
    // The clamp keeps the index within the ten candidates.
    const int chosen = candidates[std::clamp(drawBetween(random, 10, 1), 1, 10) - 1];
    // With p = 1 and q = 5, candidates 2 and 4 become 3 and 5. Start 1 comes only from candidate
    // 1, while starts 3 and 5 each come from two candidates.
    return chosen % 2 == 0 ? chosen + 1 : chosen;
}

std::vector<int> shuffledOrder(const std::vector<int>& cards, RandomSource& random) {
    std::vector<int> order = cards;
    for (int pass = 0; pass < 13; ++pass) {
        std::vector<int> rest = order;
        std::deque<int> out;
        for (std::size_t j = 0; j < cards.size(); ++j) {
            // The cards left, written as two-digit groups, span characters 1..2m.
            const int start = pickGroupStart(1, 2 * static_cast<int>(rest.size()) - 1, random);
            // An odd start maps to a zero-based index: with three cards left, q is 5 and starts 1,
            // 3 and 5 pick cards 0, 1 and 2.
            const auto group = rest.begin() + (start - 1) / 2;
            // An odd draw appends the card to the end of the new order; an even draw puts it at
            // the front.
            if (drawBetween(random, 78, 1) % 2 == 1)
                out.push_back(*group);
            else
                out.push_front(*group);
            // Each card is removed once it is placed, so every card is placed exactly once per
            // pass and q shrinks by 2.
            rest.erase(group);
        }
        // Each pass starts from the order the previous pass built.
        order.assign(out.begin(), out.end());
    }
    return order;
}

std::vector<bool> dealtOrientations(int count, RandomSource& random) {
    std::vector<bool> reversed;
    for (int i = 0; i < count; ++i) {
        int values[100];
        for (int& value : values)
            value = drawBetween(random, 78, 1);
        // Each place uses 101 draws. The card lies reversed when the chosen value, which is
        // between 1 and 78, is odd.
        reversed.push_back(values[std::clamp(drawBetween(random, 100, 1), 1, 100) - 1] % 2 == 1);
    }
    return reversed;
}

void shuffleDeck(DeckCards& deck, RandomSource& random) {
    std::vector<int> cards;
    for (const DeckCard& card : deck)
        cards.push_back(card.card);
    const std::vector<int> order = shuffledOrder(cards, random);
    // Orientations are drawn only after every draw of the order has been made.
    const std::vector<bool> reversed = dealtOrientations(static_cast<int>(deck.size()), random);
    for (std::size_t place = 0; place < deck.size(); ++place)
        deck[place] = {order[place], reversed[place]};
}

// A count of zero or less draws nothing.
void throwAwayDraws(RandomSource& random, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        random.draw();
}

WhirlStep stepWhirl(WhirlCard& card, RandomSource& random, QPoint centre, QPoint halfCard) {
    WhirlStep step;
    step.horizontal = drawBetween(random, 2, 0) == 0;
    // (151U + 30) lies in [30, 181), so the radius step is between 60 and 361 and the angle step
    // between 120 and 723.
    card.radiusStep = static_cast<int>(std::floor((151 * random.draw() + 30) * 2));
    card.angleStep = static_cast<int>(std::floor((151 * random.draw() + 30) * 4));
    card.angle += card.angleStep;
    card.radius += card.inward ? -card.radiusStep : card.radiusStep;
    // Direction turns only once the radius has passed 300 or gone below 0. A negative radius puts
    // the card on the opposite side of the centre.
    if (card.radius > 300 && !card.inward)
        card.inward = true;
    else if (card.radius < 0 && card.inward)
        card.inward = false;
    // Subtracting half the card makes a card at radius 0 lie centred on the table centre.
    const QPoint base = centre - halfCard;
    step.topLeft = {rounded(std::cos(card.angle * degrees) * card.radius + base.x()),
                    rounded(std::sin(card.angle * degrees) * card.radius + base.y())};
    return step;
}

} // namespace vellorin
