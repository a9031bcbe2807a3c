#pragma once

class QImage;

namespace vellorin {

class MAIN_P;

// What laying the casting's backs and dealing them from the centre share.

// The back a casting position shows until it is opened, by deck kind (0 tarot, 1 rune) and
// placement (1 horizontal); the reversed backs are never laid. Nothing for another kind.
const QImage* castingBack(const MAIN_P& window, int deckKind, int horizontal);

// The meaning bars and then both bars go back above the cards, the command bar on top.
void raiseBarsAboveCards(MAIN_P& window);

// The number of casting positions that hold a card, within the table's positions.
int laidCardCount();

bool stopRequested();

} // namespace vellorin
