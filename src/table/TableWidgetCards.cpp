// What the engine asks of the table that is the table's own: its cards with their labels
// and names, the special cards, and the lines beneath them.
#include "datafiles/ColourNumber.h"
#include "datafiles/RecordNumbers.h"
#include "datafiles/SettingsRecord.h"
#include "engine/Placement.h"
#include "platform/Pictures.h"
#include "table/CardSurface.h"
#include "table/TableTexts.h"
#include "table/TableWidget.h"
#include "widgets/TableLabel.h"

namespace vellorin {

namespace {
// The line draw mode that inverts what lies under the line.
constexpr int invertingDrawMode = 6;
} // namespace

// The picture name is built from kind, the picture sets in use, letter and card number. If the
// load fails, the surface keeps its current picture and false is returned.
bool TableWidget::loadFace(CardSurface& surface, DeckKind kind, int cardNumber, QChar letter) {
    QImage face;
    const QString name = cardPictureName(kind, pictureSets, letter, cardNumber);
    if (!loadPictureWithTwin(name, face))
        return false;
    surface.setPicture(face);
    return true;
}

// deviceIndependentSize gives logical pixels, so on a scaled screen a high-resolution back still
// reports its size on the table rather than its image pixels.
QSize TableWidget::backSize(DeckKind kind, Placement placement) const {
    return (placement == Placement::Horizontal ? cardBacks.horizontal(kind)
                                               : cardBacks.vertical(kind))
        .deviceIndependentSize()
        .toSize();
}

// cards.at gives null for a card number it does not hold; every card method here then does
// nothing.
void TableWidget::showBack(int card, DeckKind kind, Placement placement) {
    if (CardSurface* surface = cards.at(card))
        surface->setPicture(placement == Placement::Horizontal ? cardBacks.horizontal(kind)
                                                               : cardBacks.vertical(kind));
}

// A card number without a surface reports false without trying to load anything.
bool TableWidget::showFace(int card, DeckKind kind, int cardNumber, QChar letter) {
    CardSurface* surface = cards.at(card);
    return surface && loadFace(*surface, kind, cardNumber, letter);
}

// The card's place in table pixels, or an empty rectangle for an unknown card.
QRect TableWidget::cardPlace(int card) const {
    const CardSurface* surface = cards.at(card);
    return surface ? zoom.toTable(surface->geometry()) : QRect();
}

// topLeft is in table pixels. The instruction line is moved off the items after a move or a show,
// the two steps that can put a card over it.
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

// Numbers from meaningCardSlot to keyCardSlot name the special cards, counted from
// meaningCardSlot, so meaningCardSlot itself gives SpecialCard 0. Any other number goes to
// cards.at, and an unknown one is ignored.
void TableWidget::nameCard(int card, const QString& name, const QString& description) {
    CardSurface* surface = card >= meaningCardSlot && card <= keyCardSlot
                               ? cards.special(static_cast<SpecialCard>(card - meaningCardSlot))
                               : cards.at(card);
    if (!surface)
        return;
    surface->setAccessibleName(name);
    surface->setAccessibleDescription(description);
}

// Unlike drawLabel, this always sets the caption and shows the label. Positions outside the
// casting positions are ignored.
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

// The name is raised so it stays above the cards it is placed near.
void TableWidget::showCardName(int position, const QString& name, QPoint centre) {
    if (!isCastingPosition(position))
        return;
    TableLabel& label = *cards.names[position];
    label.setCaption(name);
    label.move(nameTopLeft(zoom.toScreen(centre), label.size()));
    label.show();
    label.raise();
}

void TableWidget::drawLine(const QLineF& line, int width) {
    // A colour text that is no colour number reads as 0: black.
    const QColor colour = colourFromNumberText(settings.lineColour).value_or(Qt::black);
    // The mode is read as a decimal number and compared with invertingDrawMode. Any other value,
    // or text that is not a number, draws plainly.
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

// The card gets its vertical back and its place, but stays hidden until showSpecialCard. The
// special surface is used without a null check.
void TableWidget::placeSpecialCard(SpecialCard card, DeckKind back, QPoint centre) {
    CardSurface& surface = *cards.special(card);
    surface.setPicture(cardBacks.vertical(back));
    surface.move(nameTopLeft(zoom.toScreen(centre), surface.size()));
}

bool TableWidget::showSpecialFace(SpecialCard card, DeckKind kind, int cardNumber, QChar letter) {
    return loadFace(*cards.special(card), kind, cardNumber, letter);
}

// The special card takes the same picture the positioned card shows; an unknown position leaves it
// unchanged.
void TableWidget::copyCardPicture(int position, SpecialCard card) {
    if (const CardSurface* from = cards.at(position))
        cards.special(card)->setPicture(from->picture());
}

// Raised after showing so that it lies above the position cards.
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

} // namespace vellorin
