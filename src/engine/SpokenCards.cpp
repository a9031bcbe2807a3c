/*
 * Builds the Japanese phrases a screen reader speaks for table items. Each phrase is built from a
 * format string with arguments filled in. When a label or name is empty, the phrase falls back to
 * the position or card number.
 */
#include "engine/SpokenCards.h"

#include "datafiles/CastingRules.h"

namespace vellorin {

QString spokenPlace(const QString& label, int position) {
    // An empty label for position 3 gives "カード 3".
    return label.isEmpty() ? QStringLiteral("カード %1").arg(position) : label;
}

QString spokenCardName(const QString& cardName, int cardNumber) {
    return cardName.isEmpty() ? QStringLiteral("%1 番のカード").arg(cardNumber) : cardName;
}

QString openCardName(const QString& place, const QString& cardName, int cardNumber, bool reversed) {
    // The orientation word comes from orientationWord(reversed).
    return QStringLiteral("%1：%2（%3）")
        .arg(place, spokenCardName(cardName, cardNumber), orientationWord(reversed));
}

QString faceDownCardName(int position) {
    return QStringLiteral("伏せたカード %1").arg(position);
}

QString deckName(int count) {
    return QStringLiteral("デッキ（%1 枚）").arg(count);
}

QString deckCardName(int place, int count, bool picked) {
    const QString name = QStringLiteral("デッキの %1 枚目（全 %2 枚）").arg(place).arg(count);
    // The picked suffix is appended after the count: "デッキの 2 枚目（全 25 枚）、選択中".
    return picked ? name + QStringLiteral("、選択中") : name;
}

QString pileName(int slot, int first, int last) {
    static const QString sides[] = {QStringLiteral("上"), QStringLiteral("中央"),
                                    QStringLiteral("下")};
    // A slot outside 0..2 gives an empty side, so the phrase starts with "のパイル".
    const QString side = slot >= 0 && slot <= 2 ? sides[slot] : QString();
    // The count includes both ends: first 1 and last 40 give 40.
    return QStringLiteral("%1のパイル：%2 ～ %3（%4 枚）")
        .arg(side)
        .arg(first)
        .arg(last)
        .arg(last - first + 1);
}

} // namespace vellorin
