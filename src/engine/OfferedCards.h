#pragma once

#include <functional>
#include <vector>

namespace vellorin {

class CastingRun;

// The cards a step offers the user to click or read, for as long as it lives: the
// keyboard walks them. Its end withdraws them, unless the run has handed the table to
// another run or lost it with its window.
class OfferedCards {
public:
    explicit OfferedCards(CastingRun& run, const std::vector<int>& cards = {});
    ~OfferedCards();
    OfferedCards(const OfferedCards&) = delete;
    OfferedCards& operator=(const OfferedCards&) = delete;

    // The step now offers these instead.
    void offer(const std::vector<int>& cards);

private:
    CastingRun& run;
};

// The cards 1..count of the deck row that `offered` lets the user click, left to right.
std::vector<int> rowCardsWhere(int count, const std::function<bool(int)>& offered);

} // namespace vellorin
