/*
 * Gives the cards and piles on the table their screen-reader names and descriptions through the
 * table view, taking the wording from the spoken-card helpers and the run's casting, reading and
 * card texts.
 */
#include "engine/CardNaming.h"

#include "engine/CastingRun.h"
#include "engine/MeaningDisplay.h"
#include "engine/Piles.h"
#include "engine/SpokenCards.h"
#include "engine/TableView.h"

namespace vellorin {

void nameFaceDownCard(CastingRun& run, int position) {
    run.table().nameCard(position, faceDownCardName(position),
                         run.casting().position(position).label);
}

void nameOpenCard(CastingRun& run, int slot) {
    const std::optional<SlotCard> shown = slotCard(run.casting(), run.reading(), slot);
    // When slotCard finds no card for the slot, its name is left as it was.
    if (!shown)
        return;
    const int card = shown->card.card;
    const CardTexts texts = cardTextsOf(run, card);
    // The orientation read depends on the position's rule as well as on how the card was drawn;
    // this one flag picks both the meaning text and the name's wording.
    const bool reversed = readsReversed(shown->rule, shown->card.reversed);
    const QString& meaning = meaningRead(texts, run.casting().meaningDisplay.common, reversed);
    run.table().nameCard(slot,
                         openCardName(spokenPlace(shown->label, slot), texts.name, card, reversed),
                         oneLine(meaning));
}

void nameStackedDeck(CastingRun& run) {
    // The whole stack is named on card 1, by the deck's current size, with no description.
    run.table().nameCard(1, deckName(run.deckCount()), QString());
}

void nameDeckCards(CastingRun& run, int count) {
    // Every name carries the count as well as the place, so the whole row is named again.
    for (int place = 1; place <= count; ++place)
        run.table().nameCard(place, deckCardName(place, count, false), QString());
}

void nameDeckCard(CastingRun& run, int place, bool picked) {
    run.table().nameCard(place, deckCardName(place, run.deckCount(), picked), QString());
}

void nameCardSet(CastingRun& run, int count) {
    for (int card = 1; card <= count; ++card)
        run.table().nameCard(card, spokenCardName(cardTextsOf(run, card).name, card), QString());
}

void namePile(CastingRun& run, int slot, const Pile& pile) {
    run.table().namePile(slot, pileName(slot, pile.first, pile.last));
}

} // namespace vellorin
