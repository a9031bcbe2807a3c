#include "engine/OfferedCards.h"

#include "engine/CastingRun.h"
#include "engine/TableView.h"

namespace vellorin {

OfferedCards::OfferedCards(CastingRun& run, const std::vector<int>& cards) : run(run) {
    offer(cards);
}

OfferedCards::~OfferedCards() {
    // Only a run still going or one ended as Stopped withdraws the offer with an empty list, and
    // any other end leaves the table to whoever ended it.
    const std::optional<RunEnd> ended = run.endReason();
    if (!ended || *ended == RunEnd::Stopped)
        run.table().offerCards({});
}

void OfferedCards::offer(const std::vector<int>& cards) {
    run.table().offerCards(cards);
}

std::vector<int> rowCardsWhere(int count, const std::function<bool(int)>& offered) {
    // With count 3 and an `offered` that accepts odd cards, the result is {1, 3}.
    std::vector<int> cards;
    for (int card = 1; card <= count; ++card)
        if (offered(card))
            cards.push_back(card);
    return cards;
}

} // namespace vellorin
