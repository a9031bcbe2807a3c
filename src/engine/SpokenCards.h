#pragma once

#include <QString>

namespace vellorin {

// What a screen reader says of the cards on the table, in the words the table shows: the
// position's label, the rune's name and its orientation word.

// Where a card lies: its position's label, or "カード 3" for a position without one.
QString spokenPlace(const QString& label, int position);

// A card by its name in the meanings, or by its number when it has none: "12 番のカード".
QString spokenCardName(const QString& cardName, int cardNumber);

// An open card: "過去：ケナズ（逆位置）".
QString openCardName(const QString& place, const QString& cardName, int cardNumber, bool reversed);

// A card face down at a position: "伏せたカード 3".
QString faceDownCardName(int position);

// The deck stacked face down: "デッキ（25 枚）".
QString deckName(int count);

// A card of the deck laid out in a row: "デッキの 12 枚目（全 25 枚）", and "、選択中" while
// it stands picked.
QString deckCardName(int place, int count, bool picked);

// A pile of slot 0 (upper), 1 (middle) or 2 (lower) holding deck places first..last:
// "上のパイル：1 ～ 40（40 枚）".
QString pileName(int slot, int first, int last);

} // namespace vellorin
