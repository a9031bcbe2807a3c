#pragma once

#include "engine/Reading.h"

#include <QChar>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace vellorin {

// The meaning bars along the top and the bottom of the table.
enum class MeaningBar { Upper, Lower };

// The table as the engine sees it: what a reading shows, in the reading's words. The
// table window implements it; the engine's tests use a fake. Cards are the surfaces of
// positions 1..78, which also stand for the deck places while the deck is laid out.
class TableView {
public:
    virtual ~TableView() = default;

    // The table's size in pixels; the deck, the messages and the castings centre on it.
    virtual QSize tableSize() const = 0;
    // The part of the table that neither bar nor the instruction line covers: where cards
    // that move by themselves stay.
    virtual QRect openArea() const = 0;

    // Everything on the table hidden and its lines removed; every card shows the vertical
    // back of `backs` again.
    virtual void clear(DeckKind backs) = 0;

    // The casting's message, or a message about the casting, centred on the table in front.
    virtual void showCastingMessage(const QString& text) = 0;
    virtual void hideCastingMessage() = 0;
    // The table's title on the empty table, centred.
    virtual void showStartupMessage(const QString& text) = 0;

    // Cards.
    virtual QSize backSize(DeckKind kind, Placement placement) const = 0;
    virtual void showBack(int card, DeckKind kind, Placement placement) = 0;
    // The face of card number `cardNumber` in the turn `letter` (P, N, L, R); a face that
    // does not load leaves the card as it was. False then.
    virtual bool showFace(int card, DeckKind kind, int cardNumber, QChar letter) = 0;
    virtual QRect cardPlace(int card) const = 0;
    virtual void moveCard(int card, QPoint topLeft) = 0;
    virtual void raiseCard(int card) = 0;
    virtual void showCard(int card) = 0;
    virtual void hideCard(int card) = 0;
    // Behind every other card.
    virtual void lowerCard(int card) = 0;
    // The meaning bars come back above the cards.
    virtual void bringBarsToFront() = 0;
    // While open cards may be moved, a card follows the mouse that presses it.
    virtual void setCardsDraggable(bool draggable) = 0;
    // What a screen reader says of card 1..78 or of special card slot 79..81: where it lies
    // and what it shows, and, for a card that is read, its meaning.
    virtual void nameCard(int card, const QString& name, const QString& description) = 0;
    // The cards the step waiting for the user lets them click, or read by pointing at them:
    // positions 1..78 and the special cards 79..81, in the order of their numbers, which is
    // the order the keyboard walks them in. None: the step offers no card.
    virtual void offerCards(const std::vector<int>& cards) = 0;

    // Position labels and card names.
    virtual void showPositionLabel(int position, const QString& text, QPoint centre) = 0;
    virtual void hidePositionLabels() = 0;
    virtual void hideCardNames() = 0;
    virtual void showCardName(int position, const QString& name, QPoint centre) = 0;

    // The read-outs of the deck operations: what is done, centred along the top of the
    // table, and what the user is to do, centred above or below the deck row.
    virtual void showOperationReadout(const QString& text) = 0;
    virtual void showSelectionReadout(const QString& text, int top) = 0;
    virtual void hideSelectionReadout() = 0;
    virtual void hideReadouts() = 0;
    // One line along the bottom of the table saying what the user is to do at a step that
    // waits for them.
    virtual void showInstructions(const QString& text) = 0;
    virtual void hideInstructions() = 0;

    // The "　選択　" button of the random draw, centred with its top at `top`.
    virtual void showSelectButton(int top) = 0;
    virtual void hideSelectButton() = 0;

    // The button of the deck reversal ("反転 1 ～ 25"), centred with its top at
    // `top`.
    virtual void showReverseButton(const QString& caption, int top) = 0;
    virtual void hideReverseButton() = 0;

    // The piles, slots 0 (upper), 1 (middle) and 2 (lower): the horizontal back of `backs`
    // at `topLeft`, its range centred 20 pixels above it and, when asked, its end marks as a
    // button centred 5 pixels below it. The captions are set before the pile is shown, and
    // again when piles are turned or swapped.
    virtual void setPileCaptions(int slot, const QString& range, const QString& endMarks) = 0;
    virtual void showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks) = 0;
    virtual QRect pilePlace(int slot) const = 0;
    virtual void movePile(int slot, QPoint topLeft) = 0;
    // The ranges and end marks of every pile hidden, the piles sent behind the cards.
    virtual void hidePileCaptions() = 0;
    // While piles may be swapped, a pile follows the mouse that presses it and goes back to
    // its place when let go; let go over another pile, the two are reported as swapped.
    virtual void setPilesDraggable(bool draggable) = 0;
    // What a screen reader says of the pile of a slot.
    virtual void namePile(int slot, const QString& name) = 0;

    // A line on the table under every card, in the line colour and mode of the settings.
    virtual void drawLine(const QLineF& line, int width) = 0;

    // The special cards: their back centred on their place, their face, their visibility.
    virtual void placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) = 0;
    virtual bool showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) = 0;
    // The special card takes the picture the card at `position` shows.
    virtual void copyCardPicture(int position, SpecialCard card) = 0;
    virtual void showSpecialCard(SpecialCard card) = 0;
    virtual void hideSpecialCard(SpecialCard card) = 0;
    virtual void raiseSpecialCard(SpecialCard card) = 0;

    // The meaning panel: its top-left corner, its showing with its four texts laid out, and
    // the texts of a card (position label, name, orientation word, meaning).
    virtual void placeMeaningPanel(QPoint topLeft) = 0;
    virtual void showMeaningPanel() = 0;
    virtual void hideMeaningPanel() = 0;
    virtual void setMeaningPanelTexts(const QString& label, const QString& name,
                                      const QString& orientation, const QString& meaning) = 0;
    // The meaning bars: shown, their caption, their one-line text and whether the texts of
    // both show.
    virtual void showMeaningBar(MeaningBar bar) = 0;
    virtual void setMeaningBarCaption(MeaningBar bar, const QString& caption) = 0;
    virtual void setMeaningBarText(MeaningBar bar, const QString& text) = 0;
    virtual void setMeaningBarTextsShown(bool shown) = 0;

    // Everything laid on the table (cards, labels, names, lines, piles, the special cards,
    // the meaning panel, the messages and read-outs) moves by `by`; what is docked to the
    // table's edges stays.
    virtual void shiftItems(QPoint by) = 0;

    // Table background n (1..10) of the program folder, or none.
    virtual void showBackground(int number) = 0;
    virtual void clearBackground() = 0;
};

} // namespace vellorin
