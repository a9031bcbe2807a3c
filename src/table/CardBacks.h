#pragma once

#include "engine/Reading.h"
#include "table/CardPictures.h"

#include <QChar>
#include <QImage>

#include <array>

namespace vellorin {

// The card backs of both deck kinds in their four turns: P upright, N reversed, L and R
// turned. Until a file loads each is a built-in placeholder.
class CardBacks {
public:
    CardBacks();

    const QImage& back(DeckKind kind, QChar letter) const;
    const QImage& vertical(DeckKind kind) const { return back(kind, u'P'); }
    const QImage& horizontal(DeckKind kind) const { return back(kind, u'L'); }

    // The rune backs of the program folder, the last format found winning. The upright rune
    // back also stands for the tarot's upright back until a picture deck is chosen. False
    // when it is missing.
    bool loadAtStartup();

    // The four rune backs read again, after the card editor wrote one; a back without a
    // file keeps the picture it had.
    void loadRuneBacks();

    // The tarot backs of a picture deck; all four or none are taken.
    bool loadTarotBacks(const PictureSets& sets);

private:
    static int indexOf(DeckKind kind, QChar letter);

    std::array<QImage, 8> backs;
};

} // namespace vellorin
