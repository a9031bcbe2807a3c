// What the engine asks of the table as a whole, and what another part of it shows, handed on
// to that part.
#include "table/CardSurface.h"
#include "table/MeaningBarsAndPanel.h"
#include "table/PileRow.h"
#include "table/PointerRouting.h"
#include "table/TableKeyboard.h"
#include "table/TableLayoutView.h"
#include "table/TablePlaces.h"
#include "table/TableTexts.h"
#include "table/TableWidget.h"
#include "widgets/TableLabel.h"

namespace vellorin {

QSize TableWidget::tableSize() const {
    return tableSizeOf(*this, zoom);
}

QRect TableWidget::openArea() const {
    return texts->openArea();
}

// Every position gets the given backs, even though they are hidden, so the next layout starts face
// down. The keyboard is offered no cards, so nothing hidden stays selectable.
void TableWidget::clear(DeckKind backs) {
    keyboard->offerCards({});
    lines.clear();
    update();
    for (int i = 1; i <= castingPositionCount; ++i) {
        cards.positions[i]->hide();
        cards.labels[i]->hide();
        cards.names[i]->hide();
        cards.positions[i]->setPicture(cardBacks.vertical(backs));
    }
    meanings->hide();
    for (CardSurface* special : cards.specials())
        special->hide();
    texts->hide();
    arrangedLayout->hideFrame();
    pileRow->hide();
}

void TableWidget::showCastingMessage(const QString& text) {
    texts->showCastingMessage(text);
}

void TableWidget::hideCastingMessage() {
    texts->hideCastingMessage();
}

void TableWidget::showStartupMessage(const QString& text) {
    texts->showStartupMessage(text);
}

void TableWidget::bringBarsToFront() {
    meanings->raiseBars();
    update();
}

// Dragging of cards is the pointer routing's concern; the table keeps no flag of its own for it.
void TableWidget::setCardsDraggable(bool draggable) {
    pointer->setCardsDraggable(draggable);
}

void TableWidget::offerCards(const std::vector<int>& offered) {
    keyboard->offerCards(offered);
}

void TableWidget::showOperationReadout(const QString& text) {
    texts->showOperationReadout(text);
}

void TableWidget::showSelectionReadout(const QString& text, int top) {
    texts->showSelectionReadout(text, top);
}

void TableWidget::hideSelectionReadout() {
    texts->hideSelectionReadout();
}

void TableWidget::hideReadouts() {
    texts->hideReadouts();
}

void TableWidget::showInstructions(const QString& text) {
    texts->showInstructions(text);
}

void TableWidget::hideInstructions() {
    texts->hideInstructions();
}

void TableWidget::showSelectButton(int top) {
    pileRow->showSelectButton(top);
}

void TableWidget::hideSelectButton() {
    pileRow->hideSelectButton();
}

void TableWidget::showReverseButton(const QString& caption, int top) {
    pileRow->showReverseButton(caption, top);
}

void TableWidget::hideReverseButton() {
    pileRow->hideReverseButton();
}

void TableWidget::setPileCaptions(int slot, const QString& range, const QString& endMarks) {
    pileRow->setCaptions(slot, range, endMarks);
}

void TableWidget::showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks) {
    pileRow->showPile(slot, backs, topLeft, withEndMarks);
}

QRect TableWidget::pilePlace(int slot) const {
    return pileRow->pilePlace(slot);
}

void TableWidget::movePile(int slot, QPoint topLeft) {
    pileRow->movePile(slot, topLeft);
}

void TableWidget::hidePileCaptions() {
    pileRow->hideCaptions();
}

// The keyboard lets go of a pile it holds before the pointer does.
void TableWidget::setPilesDraggable(bool draggable) {
    keyboard->offerPiles(draggable);
    pointer->setPilesDraggable(draggable);
}

void TableWidget::namePile(int slot, const QString& name) {
    pileRow->namePile(slot, name);
}

void TableWidget::placeMeaningPanel(QPoint topLeft) {
    meanings->placePanel(topLeft);
}

void TableWidget::showMeaningPanel() {
    meanings->showPanel();
}

void TableWidget::hideMeaningPanel() {
    meanings->hidePanel();
}

void TableWidget::setMeaningPanelTexts(const QString& label, const QString& name,
                                       const QString& orientation, const QString& meaning) {
    meanings->setPanelTexts(label, name, orientation, meaning);
}

// The instruction line may have lain in the bar's place.
void TableWidget::showMeaningBar(MeaningBar bar) {
    // The bar is shown first so that the instruction line is placed again against the bar as it
    // now stands.
    meanings->showBar(bar);
    texts->placeInstructionLineAgain();
}

void TableWidget::setMeaningBarCaption(MeaningBar bar, const QString& caption) {
    meanings->setBarCaption(bar, caption);
}

void TableWidget::setMeaningBarText(MeaningBar bar, const QString& text) {
    meanings->setBarText(bar, text);
}

void TableWidget::setMeaningBarTextsShown(bool shown) {
    meanings->setBarTextsShown(shown);
}

// What is docked to the table's edges stays, and the title and instruction line with it.
void TableWidget::shiftItems(QPoint by) {
    // Only direct children move. by is in table pixels, so widgets move by its screen equivalent.
    for (QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!meanings->isBar(item) && !texts->staysWhenItemsShift(item))
            item->move(item->pos() + zoom.toScreen(by));
    // The texts follow only across, by the horizontal part of the shift.
    texts->followItemsAcross(zoom.toScreen(by.x()));
    // Lines are kept in table pixels and move by by unscaled.
    for (DrawnLine& line : lines)
        line.line.translate(by);
    update();
}

} // namespace vellorin
