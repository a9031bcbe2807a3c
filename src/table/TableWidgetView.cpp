// What the engine asks of the table: the cards are the table's own, the rest is handed on
// to the part that shows it.
#include "datafiles/ColourNumber.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/SettingsRecord.h"
#include "engine/Placement.h"
#include "platform/Pictures.h"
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

namespace {
// The line draw mode that inverts what lies under the line.
constexpr int invertingDrawMode = 6;
} // namespace

bool TableWidget::loadFace(CardSurface& surface, DeckKind kind, int cardNumber, QChar letter) {
    QImage face;
    const QString name = cardPictureName(kind, pictureSets, letter, cardNumber);
    if (!loadPictureWithTwin(name, face))
        return false;
    surface.setPicture(face);
    return true;
}

QSize TableWidget::tableSize() const {
    return tableSizeOf(*this, zoom);
}

QRect TableWidget::openArea() const {
    return texts->openArea();
}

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

QSize TableWidget::backSize(DeckKind kind, Placement placement) const {
    return (placement == Placement::Horizontal ? cardBacks.horizontal(kind)
                                               : cardBacks.vertical(kind))
        .deviceIndependentSize()
        .toSize();
}

void TableWidget::showBack(int card, DeckKind kind, Placement placement) {
    if (CardSurface* surface = cards.at(card))
        surface->setPicture(placement == Placement::Horizontal ? cardBacks.horizontal(kind)
                                                               : cardBacks.vertical(kind));
}

bool TableWidget::showFace(int card, DeckKind kind, int cardNumber, QChar letter) {
    CardSurface* surface = cards.at(card);
    return surface && loadFace(*surface, kind, cardNumber, letter);
}

QRect TableWidget::cardPlace(int card) const {
    const CardSurface* surface = cards.at(card);
    return surface ? zoom.toTable(surface->geometry()) : QRect();
}

void TableWidget::moveCard(int card, QPoint topLeft) {
    if (CardSurface* surface = cards.at(card)) {
        surface->move(zoom.toScreen(topLeft));
        texts->keepInstructionLineOffItems();
    }
}

void TableWidget::raiseCard(int card) {
    if (CardSurface* surface = cards.at(card))
        surface->raise();
}

void TableWidget::showCard(int card) {
    if (CardSurface* surface = cards.at(card)) {
        surface->show();
        texts->keepInstructionLineOffItems();
    }
}

void TableWidget::hideCard(int card) {
    if (CardSurface* surface = cards.at(card))
        surface->hide();
}

void TableWidget::lowerCard(int card) {
    if (CardSurface* surface = cards.at(card))
        surface->lower();
}

void TableWidget::bringBarsToFront() {
    meanings->raiseBars();
    update();
}

void TableWidget::setCardsDraggable(bool draggable) {
    pointer->setCardsDraggable(draggable);
}

void TableWidget::nameCard(int card, const QString& name, const QString& description) {
    CardSurface* surface = card >= meaningCardSlot && card <= keyCardSlot
                               ? cards.special(static_cast<SpecialCard>(card - meaningCardSlot))
                               : cards.at(card);
    if (!surface)
        return;
    surface->setAccessibleName(name);
    surface->setAccessibleDescription(description);
}

void TableWidget::offerCards(const std::vector<int>& offered) {
    keyboard->offerCards(offered);
}

void TableWidget::showPositionLabel(int position, const QString& text, QPoint centre) {
    if (!isCastingPosition(position))
        return;
    TableLabel& label = *cards.labels[position];
    label.setCaption(text);
    label.move(cardTopLeft(zoom.toScreen(centre), label.size()));
    label.show();
}

void TableWidget::hidePositionLabels() {
    for (int i = 1; i <= castingPositionCount; ++i)
        cards.labels[i]->hide();
}

void TableWidget::hideCardNames() {
    for (int i = 1; i <= castingPositionCount; ++i)
        cards.names[i]->hide();
}

void TableWidget::showCardName(int position, const QString& name, QPoint centre) {
    if (!isCastingPosition(position))
        return;
    TableLabel& label = *cards.names[position];
    label.setCaption(name);
    label.move(nameTopLeft(zoom.toScreen(centre), label.size()));
    label.show();
    label.raise();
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

void TableWidget::drawLine(const QLineF& line, int width) {
    // A colour text that is no colour number reads as 0: black.
    const QColor colour = colourFromNumberText(settings.lineColour).value_or(Qt::black);
    const bool inverting = readDecimal(settings.lineDrawMode) == invertingDrawMode;
    lines.push_back({line, colour, width, inverting});
    update();
}

void TableWidget::replaceLines(const std::vector<QLineF>& drawn, int width) {
    lines.clear();
    for (const QLineF& line : drawn)
        drawLine(line, width);
    update();
}

void TableWidget::placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) {
    CardSurface& surface = *cards.special(card);
    surface.setPicture(cardBacks.vertical(back));
    surface.move(nameTopLeft(zoom.toScreen(centre), surface.size()));
}

bool TableWidget::showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) {
    return loadFace(*cards.special(card), kind, cardNumber, letter);
}

void TableWidget::copyCardPicture(int position, SpecialCard card) {
    if (const CardSurface* from = cards.at(position))
        cards.special(card)->setPicture(from->picture());
}

void TableWidget::showSpecialCard(SpecialCard card) {
    cards.special(card)->show();
    cards.special(card)->raise();
    texts->keepInstructionLineOffItems();
}

void TableWidget::hideSpecialCard(SpecialCard card) {
    cards.special(card)->hide();
}

void TableWidget::raiseSpecialCard(SpecialCard card) {
    cards.special(card)->raise();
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
    for (QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!meanings->isBar(item) && !texts->staysWhenItemsShift(item))
            item->move(item->pos() + zoom.toScreen(by));
    texts->followItemsAcross(zoom.toScreen(by.x()));
    for (DrawnLine& line : lines)
        line.line.translate(by);
    update();
}

} // namespace vellorin
