#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class MAIN_P;

// Laying a casting out on the table. The laying procedures suspend between cards so that
// the cards appear one after another and stop and next stay answered.

// The backs of the casting's positions, one by one, without movement.
QCoro::Task<> LAY_CARD_BACKS(MAIN_P& window);

// The position labels of the casting.
QCoro::Task<> SHOW_LABELS(MAIN_P& window);

// Hides the card names; they appear card by card as the cards open.
void HIDE_NAMES(MAIN_P& window);

// The casting's lines between the centres of the cards as they lie now.
void DRAW_LINES(MAIN_P& window);

// "cards" of the display operations: dealt from the centre when movement is on, else laid.
QCoro::Task<> LAY_CASTING_CARDS(MAIN_P& window);

} // namespace vellorin
