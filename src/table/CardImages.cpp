/*
 * Loads card faces and backs into the table window's picture holders. loadFace reads a face file
 * for the casting's deck kind and puts it on a card surface. LOAD_POSITION_PICTURE picks the turn
 * letter from the position's orientation rule, reversal and horizontal flag. SELECT_PICTURE_DECK
 * switches decks only when all four tarot backs load. The special-card functions change the engine
 * state through program() and then show the matching face.
 */
#include "table/CardImages.h"

#include "datafiles/RecordText.h"
#include "engine/SpecialCards.h"
#include "shell/MAIN_P.h"
#include "shell/platform/Messages.h"
#include "shell/platform/Pictures.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"

#include <array>

namespace vellorin {

namespace {

// Only 0 and 1 are deck kinds; with any other casting deck kind, no face loads.
bool isDeckKind(int kind) {
    return kind == 0 || kind == 1;
}

// A face that does not load leaves the surface with the picture it had.
void loadFace(CardSurface& surface, const PictureSets& sets, QChar letter, int card) {
    const int kind = program().casting.castingDeckKind;
    if (!isDeckKind(kind))
        return;
    QImage face;
    if (LOAD_PICTURE_FILE(cardPictureName(kind, sets, letter, card), face))
        surface.setPicture(face);
}

} // namespace

void LOAD_POSITION_PICTURE(MAIN_P& window, int position) {
    // Positions outside 1..tableSlotCount, 0 included, are ignored.
    if (position < 1 || position > tableSlotCount)
        return;
    const ProgramState& s = program();
    const auto letter = orientationLetter(s.casting.positionOrientationRule[position],
                                          s.positions.positionReversed[position],
                                          s.casting.positionHorizontal[position]);
    // When orientationLetter gives no letter, the surface keeps its picture.
    if (letter)
        loadFace(*window.Picture1[position], window.pictureSets, *letter,
                 s.positions.positionCard[position]);
}

void SELECT_PICTURE_DECK(MAIN_P& window, int d) {
    const PictureSets sets = pictureSetsOfDeck(d);
    // The tarot backs load into copies, so that a refused deck leaves the backs of the
    // deck in use in their holders.
    std::array<QImage, 4> backs{window.Picture7[0], window.Picture7[1], window.Picture7[2],
                                window.Picture7[3]};
    const QChar letters[] = {u'P', u'N', u'L', u'R'};
    int missing = 0;
    // Every back is tried even after one fails, so missing counts all the gaps.
    for (int k = 0; k < 4; ++k)
        if (!LOAD_PICTURE_FILE(cardPictureName(0, sets, letters[k], tarotBackNumber), backs[k]))
            ++missing;
    // A single missing back refuses the whole deck: the message is shown, and the window keeps its
    // deck number, sets and backs.
    if (missing != 0) {
        Messages::current().showOk(
            QStringLiteral("デッキが不完全です。カード画像ファイルの存在を確認して下さい。") +
            newLine +
            QStringLiteral(
                "ファイルが無い場合は　CONVERT.EXE　にてカード画像ファイルを生成して下さい。") +
            newLine);
        return;
    }
    window.pictureDeck = d;
    window.pictureSets = sets;
    for (int k = 0; k < 4; ++k)
        window.Picture7[k] = backs[k];
    Messages::current().showOk(QStringLiteral("デッキ %1 のカードを読込みました。").arg(d + 1) +
                               newLine + QStringLiteral("キャスティングを再読込みしてください。") +
                               newLine);
    // The meaning and significator slots are reloaded from the new sets before their faces are
    // copied to Picture9 and Picture19.
    LOAD_POSITION_PICTURE(window, meaningCardSlot);
    LOAD_POSITION_PICTURE(window, significatorSlot);
    window.Picture9->setPicture(window.Picture1[meaningCardSlot]->picture());
    window.Picture19->setPicture(window.Picture1[significatorSlot]->picture());
}

void SET_MEANING_CARD(MAIN_P& window) {
    const int position = program().casting.meaningCardPosition;
    // Picture9 is hidden first and gets a new picture only for a position in range, so an
    // out-of-range position leaves the old picture hidden.
    window.Picture9->hide();
    if (position >= 1 && position <= tableSlotCount)
        window.Picture9->setPicture(window.Picture1[position]->picture());
    takeMeaningCard(program());
}

void SET_SIGNIFICATOR(MAIN_P& window, int card, int mode) {
    // Mode 0 takes the card and shows its upright face. Mode 1 only returns the card and leaves
    // Picture19's picture as it is. Any other mode does nothing.
    if (mode == 0) {
        takeSignificator(program(), card);
        loadFace(*window.Picture19, window.pictureSets, u'P', card);
    } else if (mode == 1) {
        returnSignificator(program());
    }
}

void SET_KEY_CARD(MAIN_P& window) {
    // A zero result from chooseKeyCard stops here, before any face loads.
    if (chooseKeyCard(program()) == 0)
        return;
    const ProgramState& s = program();
    const QChar letter = keyCardLetter(s.casting.positionOrientationRule[keyCardSlot],
                                       s.positions.positionReversed[keyCardSlot]);
    loadFace(*window.Picture20, window.pictureSets, letter, s.positions.positionCard[keyCardSlot]);
}

} // namespace vellorin
