// What the engine asks of the table.
#include "datafiles/ColourNumber.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableGeometry.h"
#include "engine/Placement.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "table/CardSurface.h"
#include "table/TableKeyboard.h"
#include "table/TableWidget.h"
#include "widgets/AnnouncingLabel.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QFrame>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vellorin {

namespace {
// The line draw mode that inverts what lies under the line.
constexpr int invertingDrawMode = 6;
} // namespace

CardSurface* TableWidget::cardAt(int card) const {
    return card >= 1 && card <= 78 ? positionCards[card] : nullptr;
}

CardSurface* TableWidget::specialCard(SpecialCard card) const {
    switch (card) {
    case SpecialCard::MeaningCard:
        return meaningCard;
    case SpecialCard::Significator:
        return significatorCard;
    case SpecialCard::KeyCard:
        return keyCard;
    }
    return nullptr;
}

bool TableWidget::isLabelOrName(const QWidget* widget) const {
    for (int i = 1; i <= castingPositionCount; ++i)
        if (widget == positionLabels[i] || widget == cardNames[i])
            return true;
    return false;
}

bool TableWidget::isMeaningDisplay(const QWidget* widget) const {
    return widget == meaningPanel || widget->parentWidget() == meaningPanel ||
           widget == upperMeaningBar || widget == lowerMeaningBar;
}

int TableWidget::slotOf(const QWidget* widget) const {
    for (int i = 1; i <= 78; ++i)
        if (positionCards[i] == widget)
            return i;
    if (widget == meaningCard)
        return meaningCardSlot;
    if (widget == significatorCard)
        return significatorSlot;
    if (widget == keyCard)
        return keyCardSlot;
    return 0;
}

QWidget* TableWidget::meaningBarWidget(MeaningBar bar) const {
    return bar == MeaningBar::Upper ? upperMeaningBar : lowerMeaningBar;
}

std::vector<QWidget*> TableWidget::meaningAreaWidgets(MeaningAreaParts parts) const {
    std::vector<QWidget*> widgets;
    if (parts.panel)
        widgets.push_back(meaningPanel);
    if (parts.upperBar)
        widgets.push_back(upperMeaningBar);
    if (parts.lowerBar)
        widgets.push_back(lowerMeaningBar);
    return widgets;
}

// In the table's drawn pixels, as the items centred on it are placed.
int TableWidget::tableCentreX() const {
    return zoom.toScreen(measureTable(tableSize()).tableCentreX);
}

void TableWidget::centreOnTable(QWidget& item) {
    const TableGeometry table = measureTable(tableSize());
    item.move(
        cardTopLeft(zoom.toScreen(QPoint(table.tableCentreX, table.tableCentreY)), item.size()));
}

bool TableWidget::loadFace(CardSurface& surface, DeckKind kind, int cardNumber, QChar letter) {
    QImage face;
    const QString name = cardPictureName(kind, pictureSets, letter, cardNumber);
    if (!loadPictureWithTwin(name, face))
        return false;
    surface.setPicture(face);
    return true;
}

// The castings were laid out on the window's outer size, in the table's own pixels.
QSize TableWidget::tableSize() const {
    return zoom.toTable(window()->frameGeometry().size());
}

void TableWidget::clear(DeckKind backs) {
    keyboard->offerCards({});
    lines.clear();
    update();
    for (int i = 1; i <= 78; ++i) {
        positionCards[i]->hide();
        positionLabels[i]->hide();
        cardNames[i]->hide();
        positionCards[i]->setPicture(cardBacks.vertical(backs));
    }
    for (QWidget* item : std::initializer_list<QWidget*>{
             meaningPanel, upperMeaningBar, lowerMeaningBar, meaningCard, significatorCard, keyCard,
             selectionReadout, castingMessage, operationReadout, instructionLine, startupMessage,
             reverseCaption, selectCaption, selectionFrame})
        item->hide();
    for (int i = 0; i < 3; ++i) {
        piles[i]->hide();
        pileEndMarks[i]->hide();
        cardRangeCaptions[i]->hide();
    }
}

void TableWidget::showCastingMessage(const QString& text) {
    castingMessage->setCaption(text);
    centreOnTable(*castingMessage);
    castingMessage->show();
    castingMessage->raise();
}

void TableWidget::hideCastingMessage() {
    castingMessage->hide();
}

void TableWidget::showStartupMessage(const QString& text) {
    startupMessage->setCaption(text);
    centreOnTable(*startupMessage);
    startupMessage->show();
}

QSize TableWidget::backSize(DeckKind kind, Placement placement) const {
    return (placement == Placement::Horizontal ? cardBacks.horizontal(kind)
                                               : cardBacks.vertical(kind))
        .deviceIndependentSize()
        .toSize();
}

void TableWidget::showBack(int card, DeckKind kind, Placement placement) {
    if (CardSurface* surface = cardAt(card))
        surface->setPicture(placement == Placement::Horizontal ? cardBacks.horizontal(kind)
                                                               : cardBacks.vertical(kind));
}

bool TableWidget::showFace(int card, DeckKind kind, int cardNumber, QChar letter) {
    CardSurface* surface = cardAt(card);
    return surface && loadFace(*surface, kind, cardNumber, letter);
}

QRect TableWidget::cardPlace(int card) const {
    const CardSurface* surface = cardAt(card);
    return surface ? zoom.toTable(surface->geometry()) : QRect();
}

void TableWidget::moveCard(int card, QPoint topLeft) {
    if (CardSurface* surface = cardAt(card)) {
        surface->move(zoom.toScreen(topLeft));
        keepInstructionLineOffItems();
    }
}

void TableWidget::raiseCard(int card) {
    if (CardSurface* surface = cardAt(card))
        surface->raise();
}

void TableWidget::showCard(int card) {
    if (CardSurface* surface = cardAt(card)) {
        surface->show();
        keepInstructionLineOffItems();
    }
}

void TableWidget::hideCard(int card) {
    if (CardSurface* surface = cardAt(card))
        surface->hide();
}

void TableWidget::lowerCard(int card) {
    if (CardSurface* surface = cardAt(card))
        surface->lower();
}

void TableWidget::setCardsDraggable(bool draggable) {
    cardsDraggable = draggable;
}

void TableWidget::offerCards(const std::vector<int>& cards) {
    keyboard->offerCards(cards);
}

void TableWidget::bringBarsToFront() {
    upperMeaningBar->raise();
    lowerMeaningBar->raise();
    update();
}

void TableWidget::showPositionLabel(int position, const QString& text, QPoint centre) {
    if (position < 1 || position > 78)
        return;
    TableLabel& label = *positionLabels[position];
    label.setCaption(text);
    label.move(cardTopLeft(zoom.toScreen(centre), label.size()));
    label.show();
}

void TableWidget::hidePositionLabels() {
    for (int i = 1; i <= 78; ++i)
        positionLabels[i]->hide();
}

void TableWidget::hideCardNames() {
    for (int i = 1; i <= 78; ++i)
        cardNames[i]->hide();
}

void TableWidget::showCardName(int position, const QString& name, QPoint centre) {
    if (position < 1 || position > 78)
        return;
    TableLabel& label = *cardNames[position];
    label.setCaption(name);
    label.move(nameTopLeft(zoom.toScreen(centre), label.size()));
    label.show();
    label.raise();
}

void TableWidget::showOperationReadout(const QString& text) {
    constexpr int readoutTop = 50;
    operationReadout->setCaption(text);
    operationReadout->move(tableCentreX() - operationReadout->width() / 2,
                           zoom.toScreen(readoutTop));
    operationReadout->show();
    operationReadout->raise();
    keepInstructionLineOffItems();
}

void TableWidget::shiftItems(QPoint by) {
    for (QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (item != upperMeaningBar && item != lowerMeaningBar && item != instructionLine &&
            item != startupMessage && item != operationReadout)
            item->move(item->pos() + zoom.toScreen(by));
    // The operation's name keeps its place under the top of the table.
    operationReadout->move(operationReadout->pos() + QPoint(zoom.toScreen(by.x()), 0));
    for (DrawnLine& line : lines)
        line.line.translate(by);
    update();
}

void TableWidget::showInstructions(const QString& text) {
    instructionsHiding = false;
    if (instructionLine->isVisibleTo(this) && instructionLine->text() == text)
        return;
    instructionLine->announce(text);
    placeInstructionLine();
    instructionLine->show();
    instructionLine->raise();
}

// The run hides the line as the user acts and often shows it again at once, in the same
// turn of events: hidden only once that turn is over, it is not shown anew, and a screen
// reader does not read it out again unchanged.
void TableWidget::hideInstructions() {
    if (instructionsHiding)
        return;
    instructionsHiding = true;
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(instructionsHiding, false))
            instructionLine->hide();
    });
}

void TableWidget::showSelectionReadout(const QString& text, int top) {
    selectionReadout->setCaption(text);
    selectionReadout->move(tableCentreX() - selectionReadout->width() / 2, zoom.toScreen(top));
    selectionReadout->show();
    selectionReadout->raise();
    keepInstructionLineOffItems();
}

void TableWidget::hideSelectionReadout() {
    selectionReadout->setCaption(QString());
    selectionReadout->hide();
}

void TableWidget::hideReadouts() {
    for (TableLabel* readout : {operationReadout, selectionReadout}) {
        readout->setCaption(QString());
        readout->hide();
    }
}

void TableWidget::showSelectButton(int top) {
    selectCaption->adjustSize();
    selectCaption->move(tableCentreX() - selectCaption->width() / 2, zoom.toScreen(top));
    selectCaption->show();
    selectCaption->raise();
    drawBevel(BevelPlace::Table, this, selectCaption, BevelLook::Raised);
}

void TableWidget::hideSelectButton() {
    selectCaption->hide();
    update();
}

void TableWidget::drawLine(const QLineF& line, int width) {
    // A colour text that is no colour number reads as 0: black.
    const QColor colour = colourFromNumberText(settings.lineColour).value_or(Qt::black);
    const bool inverting = readDecimal(settings.lineDrawMode) == invertingDrawMode;
    lines.push_back({line, colour, width, inverting});
    update();
}

void TableWidget::placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) {
    CardSurface& surface = *specialCard(card);
    surface.setPicture(cardBacks.vertical(back));
    surface.move(nameTopLeft(zoom.toScreen(centre), surface.size()));
}

bool TableWidget::showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) {
    return loadFace(*specialCard(card), kind, cardNumber, letter);
}

void TableWidget::copyCardPicture(int position, SpecialCard card) {
    if (const CardSurface* from = cardAt(position))
        specialCard(card)->setPicture(from->picture());
}

void TableWidget::showSpecialCard(SpecialCard card) {
    specialCard(card)->show();
    specialCard(card)->raise();
    keepInstructionLineOffItems();
}

void TableWidget::hideSpecialCard(SpecialCard card) {
    specialCard(card)->hide();
}

void TableWidget::raiseSpecialCard(SpecialCard card) {
    specialCard(card)->raise();
}

void TableWidget::placeMeaningPanel(QPoint topLeft) {
    meaningPanel->move(zoom.toScreen(topLeft));
}

// The label, name and orientation one under another from 20 pixels down, in the heights
// the panel was designed with, the meaning filling the rest of the panel. The texts span
// the panel, but wrap inside its frame picture's border.
void TableWidget::layOutMeaningPanel() {
    constexpr int firstTop = 20;
    constexpr int heights[] = {19, 45, 19};
    constexpr int textInset = 14;
    TableLabel* const fixed[] = {meaningPanelLabel, meaningPanelCardName, meaningPanelOrientation};
    int top = zoom.toScreen(firstTop);
    for (int i = 0; i < 3; ++i) {
        fixed[i]->setGeometry(0, top, meaningPanel->width(), zoom.toScreen(heights[i]));
        top += fixed[i]->height();
    }
    meaningPanelMeaning->setGeometry(0, top, meaningPanel->width(),
                                     std::max(0, meaningPanel->height() - top));
    for (TableLabel* text :
         {meaningPanelLabel, meaningPanelCardName, meaningPanelOrientation, meaningPanelMeaning})
        text->setContentsMargins(zoom.toScreen(textInset), 0, zoom.toScreen(textInset), 0);
}

// The bars were laid out in twips.
void TableWidget::layOutMeaningBars() {
    for (TableLabel* caption : {upperMeaningCaption, lowerMeaningCaption})
        caption->move(zoom.toScreen(QPoint(90, 30) / twipsPerPixel));
    for (TableLabel* text : {upperMeaningText, lowerMeaningText})
        text->move(zoom.toScreen(QPoint(930, 30) / twipsPerPixel));
}

void TableWidget::showMeaningPanel() {
    layOutMeaningPanel();
    meaningPanel->show();
    meaningPanel->raise();
}

void TableWidget::hideMeaningPanel() {
    meaningPanel->hide();
}

void TableWidget::setMeaningPanelTexts(const QString& label, const QString& name,
                                       const QString& orientation, const QString& meaning) {
    meaningPanelLabel->setText(label);
    meaningPanelCardName->setText(name);
    meaningPanelOrientation->setText(orientation);
    meaningPanelMeaning->setText(meaning);
}

void TableWidget::showMeaningBar(MeaningBar bar) {
    meaningBarWidget(bar)->show();
    meaningBarWidget(bar)->raise();
    // The line may have lain in the bar's place.
    if (instructionLine->isVisibleTo(this))
        placeInstructionLine();
}

void TableWidget::setMeaningBarCaption(MeaningBar bar, const QString& caption) {
    (bar == MeaningBar::Upper ? upperMeaningCaption : lowerMeaningCaption)->setCaption(caption);
}

void TableWidget::setMeaningBarText(MeaningBar bar, const QString& text) {
    (bar == MeaningBar::Upper ? upperMeaningText : lowerMeaningText)->setCaption(text);
    announceMeaningBarsSoon();
}

void TableWidget::setMeaningBarTextsShown(bool shown) {
    upperMeaningText->setVisible(shown);
    lowerMeaningText->setVisible(shown);
}

void TableWidget::showBackground(int number) {
    loadBackground(number, settings.stretchBackground == 1);
}

void TableWidget::showBackgroundStretched(int number) {
    loadBackground(number, true);
}

void TableWidget::loadBackground(int number, bool stretched) {
    QImage picture;
    if (loadPictureFile(QStringLiteral("PICT/BACK%1").arg(number, 2, 10, QLatin1Char('0')),
                        picture))
        setBackground(picture, stretched);
}

void TableWidget::clearBackground() {
    setBackground(QImage(), false);
}

} // namespace vellorin
