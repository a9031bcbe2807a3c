/*
 * Helpers shared by the card-laying code: the back holder for a deck kind and turn, raising the
 * bars above the cards, the clamped count of laid cards and the stop flag.
 */
#include "table/LayingCards.h"

#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/BarSurface.h"

#include <algorithm>

namespace vellorin {

const QImage* castingBack(const MAIN_P& window, int deckKind, int horizontal) {
    if (deckKind != 0 && deckKind != 1)
        return nullptr;
    // Rune backs start at holder 4 and horizontal adds 2, so a horizontal rune back is holder 6.
    const int holder = (deckKind == 1 ? 4 : 0) + (horizontal == 1 ? 2 : 0);
    return &window.Picture7[holder];
}

void raiseBarsAboveCards(MAIN_P& window) {
    for (QWidget* bar : {window.Picture8, window.Picture10, static_cast<QWidget*>(window.Picture2),
                         static_cast<QWidget*>(window.Picture3)})
        bar->raise();
    window.update();
}

int laidCardCount() {
    // The count is clamped so that a bad count never indexes past the positions.
    return std::clamp<int>(program().casting.castingCardCount, 0, castingPositionCount);
}

bool stopRequested() {
    return program().engine.stopRequested == 1;
}

} // namespace vellorin
