/*
 * Names card pictures: a letter from whether the card reads reversed and how it lies, then a path
 * from the deck kind, that letter and a two-digit picture number.
 */
#include "engine/CardFaces.h"

namespace vellorin {

QChar orientationLetter(OrientationRule rule, bool drawnReversed, Placement placement) {
    const bool reversed = readsReversed(rule, drawnReversed);
    // A horizontal card takes R or L, any other placement N or P.
    if (placement == Placement::Horizontal)
        return reversed ? u'R' : u'L';
    return reversed ? u'N' : u'P';
}

QChar keyCardLetter(OrientationRule rule, bool drawnReversed) {
    // The key card ignores placement and takes only N or P.
    return readsReversed(rule, drawnReversed) ? u'N' : u'P';
}

const QString& PictureSets::forLetter(QChar letter) const {
    switch (letter.unicode()) {
    case u'N':
        return pictureSetN;
    case u'L':
        return pictureSetL;
    case u'R':
        return pictureSetR;
    default:
        // Any other letter, P included, gives the P set.
        return pictureSetP;
    }
}

PictureSets pictureSetsOfDeck(int pictureDeck) {
    static const char* const suffixes[] = {"", "_A", "_B", "_C", "_D"};
    const QString suffix =
        QString::fromLatin1(pictureDeck >= 0 && pictureDeck <= 4 ? suffixes[pictureDeck] : "");
    return {"CARD_P" + suffix, "CARD_N" + suffix, "CARD_L" + suffix, "CARD_R" + suffix};
}

QString cardPictureName(DeckKind kind, const PictureSets& sets, QChar letter, int pictureNumber) {
    // Zero-padded to two digits: 7 becomes "07".
    const QString number = QStringLiteral("%1").arg(pictureNumber, 2, 10, QLatin1Char('0'));
    if (kind == DeckKind::Rune)
        return QStringLiteral("RUNE/RUNE_%1/RUNE_%1%2").arg(letter).arg(number);
    // Other decks look under PICT in the letter's set: deck 2, letter L, number 12 gives
    // "PICT/CARD_L_B/CARD_L12".
    return QStringLiteral("PICT/%1/CARD_%2%3").arg(sets.forLetter(letter)).arg(letter).arg(number);
}

} // namespace vellorin
