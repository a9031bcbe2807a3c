#pragma once

#include <cstdint>

namespace vellorin {

// The flags through which the casting engine, the table's handlers and the windows talk.
// Waits end when their release flag becomes -1; mode flags tell a click what it means.
struct EngineState {
    std::int16_t currentCasting = 0; // slot of the casting on the table, 0 for none
    std::int16_t startPending = 0;   // loaded and not yet started: the button reads "スタート"
    std::int16_t loadInProgress = 0;
    std::int16_t stopRequested = 0; // every loop of the engine ends at its next check
    std::int16_t jumpTarget = 0;
    std::int16_t waitReleased = 0; // the generic wait of operations 27, 28 and 37
    std::int16_t cardMoving = 0;   // start and next are ignored while a card glides

    std::int16_t meaningCardShown = 0;
    std::int16_t significatorShown = 0;
    std::int16_t keyCardShown = 0;
    std::int16_t meaningCardDeckPlace = 0; // where the meaning card was taken from the deck
    std::int16_t namesEnabled = 0;
    std::int16_t meaningAreaShown = 0;
    std::int16_t openingPhase = 0;
    std::int16_t meaningsAvailable = 0;
    std::int16_t moveAllowed = 0;
    std::int16_t openedByHand = 0;
};

} // namespace vellorin
