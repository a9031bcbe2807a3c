/*
 * Holds eight card backs in one array, the four turns of each deck kind, indexed by kind and turn
 * letter. The constructor fills every slot with a placeholder. Loading then replaces the backs
 * from picture files: the rune backs one by one, the tarot backs only when all four of a deck
 * load.
 */
#include "table/CardBacks.h"

#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"

namespace vellorin {

namespace {
const QChar letters[] = {u'P', u'N', u'L', u'R'};
} // namespace

CardBacks::CardBacks() {
    for (DeckKind kind : {DeckKind::Tarot, DeckKind::Rune})
        for (QChar letter : letters)
            backs[indexOf(kind, letter)] = placeholderCardBack(letter == u'L' || letter == u'R');
}

// Finds the letter's place in P, N, L, R; an unknown letter stops at 3 and so maps to R. Rune
// backs sit at 4..7 and tarot backs at 0..3; for example, Rune with L gives 4 + 2 = 6.
int CardBacks::indexOf(DeckKind kind, QChar letter) {
    int turn = 0;
    while (turn < 3 && letters[turn] != letter)
        ++turn;
    return (kind == DeckKind::Rune ? 4 : 0) + turn;
}

const QImage& CardBacks::back(DeckKind kind, QChar letter) const {
    return backs[indexOf(kind, letter)];
}

bool CardBacks::loadAtStartup() {
    loadRuneBacks();
    // The rune upright file is loaded into the tarot upright slot, and this call's result is what
    // the function returns.
    return loadPictureWithTwin(cardPictureName(DeckKind::Rune, {}, u'P', runeBackNumber),
                               backs[indexOf(DeckKind::Tarot, u'P')]);
}

void CardBacks::loadRuneBacks() {
    for (QChar letter : letters)
        loadPictureWithTwin(cardPictureName(DeckKind::Rune, {}, letter, runeBackNumber),
                            backs[indexOf(DeckKind::Rune, letter)]);
}

bool CardBacks::loadTarotBacks(const PictureSets& sets) {
    // Loaded into copies, so that a refused deck leaves the backs in use as they are.
    std::array<QImage, 4> loaded;
    for (int turn = 0; turn < 4; ++turn) {
        // Each copy starts from the back in use.
        loaded[turn] = backs[indexOf(DeckKind::Tarot, letters[turn])];
        if (!loadPictureFile(cardPictureName(DeckKind::Tarot, sets, letters[turn], tarotBackNumber),
                             loaded[turn]))
            return false;
    }
    for (int turn = 0; turn < 4; ++turn)
        backs[indexOf(DeckKind::Tarot, letters[turn])] = loaded[turn];
    return true;
}

} // namespace vellorin
