#pragma once

#include "datafiles/Casting.h"

#include <QChar>
#include <QString>

namespace vellorin {

// The picture letter of a card: P upright, N reversed, L and R their horizontal turns, as
// its rule reads it.
QChar orientationLetter(OrientationRule rule, bool drawnReversed, Placement placement);

// The key card is always shown vertical: upright "P" or reversed "N" by its rule.
QChar keyCardLetter(OrientationRule rule, bool drawnReversed);

// The folders of the four tarot picture kinds of one picture deck: "CARD_P" for deck 1,
// "CARD_P_A" for deck 2, and so on.
struct PictureSets {
    QString pictureSetP = QStringLiteral("CARD_P");
    QString pictureSetN = QStringLiteral("CARD_N");
    QString pictureSetL = QStringLiteral("CARD_L");
    QString pictureSetR = QStringLiteral("CARD_R");

    const QString& forLetter(QChar letter) const;
};

PictureSets pictureSetsOfDeck(int pictureDeck);

// "RUNE/RUNE_N/RUNE_N05" or "PICT/CARD_N_B/CARD_N07": the file of a card face or back
// below the program folder, without extension.
QString cardPictureName(DeckKind kind, const PictureSets& sets, QChar letter, int pictureNumber);

constexpr int runeBackNumber = 26;
constexpr int tarotBackNumber = 79;

} // namespace vellorin
