// What the engine asks of the table.
#include "datafiles/ColourNumber.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableGeometry.h"
#include "engine/Placement.h"
#include "platform/Pictures.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/TableLabel.h"
#include "table/TableWidget.h"

#include <QFrame>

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

void TableWidget::centreOnTable(QWidget& item) {
    const TableGeometry table = measureTable(tableSize());
    item.move(cardTopLeft({table.tableCentreX, table.tableCentreY}, item.size()));
}

bool TableWidget::loadFace(CardSurface& surface, DeckKind kind, int cardNumber, QChar letter) {
    QImage face;
    if (!loadPictureFile(cardPictureName(kind, pictureSets, letter, cardNumber), face))
        return false;
    surface.setPicture(face);
    return true;
}

// The castings were laid out on the window's outer size.
QSize TableWidget::tableSize() const {
    return window()->frameGeometry().size();
}

void TableWidget::clear(DeckKind backs) {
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
             selectionReadout, castingMessage, operationReadout, startupMessage, reverseCaption,
             selectCaption, selectionFrame})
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
        .size();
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
    return surface ? surface->geometry() : QRect();
}

void TableWidget::moveCard(int card, QPoint topLeft) {
    if (CardSurface* surface = cardAt(card))
        surface->move(topLeft);
}

void TableWidget::raiseCard(int card) {
    if (CardSurface* surface = cardAt(card))
        surface->raise();
}

void TableWidget::showCard(int card) {
    if (CardSurface* surface = cardAt(card))
        surface->show();
}

void TableWidget::hideCard(int card) {
    if (CardSurface* surface = cardAt(card))
        surface->hide();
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
    label.move(cardTopLeft(centre, label.size()));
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
    surface.move(nameTopLeft(centre, surface.size()));
}

bool TableWidget::showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) {
    return loadFace(*specialCard(card), kind, cardNumber, letter);
}

void TableWidget::copyCardPicture(int position, SpecialCard card) {
    if (const CardSurface* from = cardAt(position))
        specialCard(card)->setPicture(from->picture());
}

void TableWidget::hideSpecialCard(SpecialCard card) {
    specialCard(card)->hide();
}

void TableWidget::placeMeaningPanel(QPoint topLeft) {
    meaningPanel->move(topLeft);
}

void TableWidget::showBackground(int number) {
    QImage picture;
    if (loadPictureFile(QStringLiteral("PICT/BACK%1").arg(number, 2, 10, QLatin1Char('0')),
                        picture))
        setBackground(picture, settings.stretchBackground == 1);
}

void TableWidget::clearBackground() {
    setBackground(QImage(), false);
}

} // namespace vellorin
