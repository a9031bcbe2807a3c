#pragma once

#include "engine/Reading.h"

#include <QChar>
#include <QImage>
#include <QString>

#include <array>

namespace vellorin {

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

// Built-in pictures shown until a file loads: card backs of 40 x 72 (72 x 40 turned)
// and the 32 x 27 bar tile.
QImage placeholderCardBack(bool horizontal);
QImage placeholderBarTile();

// The tile copied side by side until `width` is covered, 27 pixels high.
QImage tiledBar(const QImage& tile, int width);

// The picture stretched over `size` with a plain pixel copy.
QImage stretchedPicture(const QImage& picture, QSize size);

} // namespace vellorin
