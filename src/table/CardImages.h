#pragma once

namespace vellorin {

class MAIN_P;

// Shows the face of the card at a position (1..81) on Picture1(position).
void LOAD_POSITION_PICTURE(MAIN_P& window, int position);

// The picture deck d (0..4) of the "デッキ１".."デッキ５" commands.
void SELECT_PICTURE_DECK(MAIN_P& window, int d);

// The special cards: the meaning card from the casting's meaning-card position, the
// significator (mode 0 takes `card`, mode 1 puts it back) and the key card.
void SET_MEANING_CARD(MAIN_P& window);
void SET_SIGNIFICATOR(MAIN_P& window, int card, int mode);
void SET_KEY_CARD(MAIN_P& window);

} // namespace vellorin
