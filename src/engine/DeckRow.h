#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class CardSurface;
class MAIN_P;

// Lays the deck face down in one overlapping row across the table centre, place 1 on the
// left and on top; the cards appear from right to left. Returns the row's top.
QCoro::Task<int> LAY_DECK_ROW(MAIN_P& window);

// Moves a card surface towards (targetLeft, targetTop) in `frames` steps; a stop ends the
// glide where it is. Callers put the card exactly on its target afterwards.
QCoro::Task<> GLIDE_CARD(CardSurface& surface, int targetLeft, int targetTop, int frames);

} // namespace vellorin
