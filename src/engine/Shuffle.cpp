#include "engine/Shuffle.h"

#include "engine/CardGroups.h"
#include "engine/CastingState.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellorin {

namespace {

// floor(k * U + m): an integer from m to m + k - 1.
int drawBetween(RandomSource& random, double k, double m) {
    return static_cast<int>(std::floor(k * random.draw() + m));
}

// Halves to even, as every rounding of the table.
int rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

constexpr double degrees = std::numbers::pi / 180;

} // namespace

int pickGroupStart(int p, int q, RandomSource& random) {
    throwAwayDraws(random, drawBetween(random, 19, 2));
    int candidates[10];
    for (int& candidate : candidates)
        candidate = drawBetween(random, q - p + 1, p);
    const int chosen = candidates[std::clamp(drawBetween(random, 10, 1), 1, 10) - 1];
    return chosen % 2 == 0 ? chosen + 1 : chosen;
}

QString shuffledOrder(const QString& deckString, int deckCount, RandomSource& random) {
    QString order = deckString;
    for (int pass = 0; pass < 13; ++pass) {
        QString rest = order;
        QString out;
        for (int j = 1; j <= deckCount; ++j) {
            const int start = pickGroupStart(1, static_cast<int>(rest.size()) - 1, random);
            const QString card = start >= 1 ? rest.mid(start - 1, 2) : QString();
            if (drawBetween(random, 78, 1) % 2 == 1)
                out += card;
            else
                out.prepend(card);
            if (start >= 1)
                rest.remove(start - 1, 2);
        }
        order = out;
    }
    return order;
}

std::vector<bool> dealtOrientations(int count, RandomSource& random) {
    std::vector<bool> reversed;
    for (int i = 0; i < count; ++i) {
        int values[100];
        for (int& value : values)
            value = drawBetween(random, 78, 1);
        reversed.push_back(values[std::clamp(drawBetween(random, 100, 1), 1, 100) - 1] % 2 == 1);
    }
    return reversed;
}

void shuffleDeck(CastingState& state, RandomSource& random) {
    const int count = deckCountOf(state.casting);
    const QString order = shuffledOrder(state.casting.deckString, count, random);
    const QStringList groups = cardGroups(order);
    for (int place = 1; place <= count; ++place)
        state.deck.deckOrder[place] =
            static_cast<std::int16_t>(place <= groups.size() ? groupValue(groups[place - 1]) : 0);
    state.casting.deckString = order;
    const std::vector<bool> reversed = dealtOrientations(count, random);
    for (int place = 1; place <= count; ++place)
        state.deck.deckReversed[place] = reversed[place - 1];
}

void throwAwayDraws(RandomSource& random, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        random.draw();
}

WhirlStep stepWhirl(WhirlCard& card, RandomSource& random, QPoint centre, QPoint halfCard) {
    WhirlStep step;
    step.horizontal = drawBetween(random, 2, 0) == 0;
    card.radiusStep = static_cast<int>(std::floor((151 * random.draw() + 30) * 2));
    card.angleStep = static_cast<int>(std::floor((151 * random.draw() + 30) * 4));
    card.angle += card.angleStep;
    card.radius += card.inward ? -card.radiusStep : card.radiusStep;
    if (card.radius > 300 && !card.inward)
        card.inward = true;
    else if (card.radius < 0 && card.inward)
        card.inward = false;
    const QPoint base = centre - halfCard;
    step.topLeft = {rounded(std::cos(card.angle * degrees) * card.radius + base.x()),
                    rounded(std::sin(card.angle * degrees) * card.radius + base.y())};
    return step;
}

} // namespace vellorin
