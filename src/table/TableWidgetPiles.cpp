// The table's part in handling the deck: the reversal's button, and the piles with their
// ranges and end marks, which the user turns by clicking the marks and swaps by dragging.
#include "table/CardSurface.h"
#include "table/TableKeyboard.h"
#include "table/TableWidget.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QMouseEvent>

namespace vellorin {

namespace {
// The range stands this far above its pile, the end marks this far below it.
constexpr int rangeGap = 20;
constexpr int endMarksGap = 5;
} // namespace

// A button of the table pressed with the left button looks pressed until let go; the right
// button on it asks for the next step.
void TableWidget::connectPileInput() {
    const auto asButton = [this](LabelButton* button, auto onLeftPress) {
        connect(button, &LabelButton::pressed, this,
                [this, button, onLeftPress](Qt::MouseButton b) {
                    if (b == Qt::RightButton) {
                        emit nextRequested();
                        return;
                    }
                    if (b != Qt::LeftButton)
                        return;
                    drawBevel(BevelPlace::Table, this, button, BevelLook::Pressed);
                    onLeftPress();
                });
        connect(button, &LabelButton::released, this, [this, button] {
            if (button->isVisible())
                drawBevel(BevelPlace::Table, this, button, BevelLook::Raised);
        });
    };
    asButton(reverseCaption, [this] { emit userInput({InputKind::ReversePressed}); });
    for (int slot = 0; slot < 3; ++slot) {
        asButton(pileEndMarks[slot], [this, slot] {
            emit userInput({.kind = InputKind::PileEndMarksClicked, .pile = slot});
        });
        watchPointer(piles[slot]);
        connect(piles[slot], &CardSurface::pressed, this, [this](Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton)
                emit nextRequested();
        });
    }
}

void TableWidget::showReverseButton(const QString& caption, int top) {
    reverseCaption->setText(caption);
    reverseCaption->adjustSize();
    reverseCaption->move(tableCentreX() - reverseCaption->width() / 2, zoom.toScreen(top));
    reverseCaption->show();
    reverseCaption->raise();
    drawBevel(BevelPlace::Table, this, reverseCaption, BevelLook::Raised);
}

void TableWidget::hideReverseButton() {
    reverseCaption->setText(QString());
    reverseCaption->hide();
    update();
}

void TableWidget::setPileCaptions(int slot, const QString& range, const QString& endMarks) {
    if (slot < 0 || slot > 2)
        return;
    cardRangeCaptions[slot]->setCaption(range);
    pileEndMarks[slot]->setText(endMarks);
    pileEndMarks[slot]->adjustSize();
    placePileCaptions(slot);
    if (pileEndMarks[slot]->isVisible())
        drawBevel(BevelPlace::Table, this, pileEndMarks[slot], BevelLook::Raised);
}

// The captions centred across the table, the range above the pile, the marks below it.
void TableWidget::placePileCaptions(int slot) {
    const QRect pile = piles[slot]->geometry();
    TableLabel& range = *cardRangeCaptions[slot];
    range.move(tableCentreX() - range.width() / 2, pile.top() - zoom.toScreen(rangeGap));
    LabelButton& marks = *pileEndMarks[slot];
    marks.move(tableCentreX() - marks.width() / 2, pile.bottom() + 1 + zoom.toScreen(endMarksGap));
}

void TableWidget::showPile(int slot, DeckKind backs, QPoint topLeft, bool withEndMarks) {
    if (slot < 0 || slot > 2)
        return;
    CardSurface& pile = *piles[slot];
    pile.setPicture(cardBacks.horizontal(backs));
    pile.move(zoom.toScreen(topLeft));
    placePileCaptions(slot);
    pile.show();
    pile.raise();
    if (withEndMarks) {
        pileEndMarks[slot]->show();
        pileEndMarks[slot]->raise();
        drawBevel(BevelPlace::Table, this, pileEndMarks[slot], BevelLook::Raised);
    }
    cardRangeCaptions[slot]->show();
    cardRangeCaptions[slot]->raise();
}

QRect TableWidget::pilePlace(int slot) const {
    return slot >= 0 && slot <= 2 ? zoom.toTable(piles[slot]->geometry()) : QRect();
}

void TableWidget::movePile(int slot, QPoint topLeft) {
    if (slot >= 0 && slot <= 2)
        piles[slot]->move(zoom.toScreen(topLeft));
}

void TableWidget::hidePileCaptions() {
    for (int slot = 0; slot < 3; ++slot) {
        pileEndMarks[slot]->hide();
        cardRangeCaptions[slot]->hide();
        piles[slot]->lower();
    }
    update();
}

void TableWidget::setPilesDraggable(bool draggable) {
    pilesDraggable = draggable;
    keyboard->offerPiles(draggable);
    if (!draggable && pileSlotOf(dragged)) {
        dragged->move(pileHome);
        dragged = nullptr;
    }
}

std::optional<int> TableWidget::pileSlotOf(const QWidget* widget) const {
    for (int slot = 0; slot < 3; ++slot)
        if (widget && widget == piles[slot])
            return slot;
    return std::nullopt;
}

// A dragged pile goes back to its place; let go over another pile, the two are swapped.
void TableWidget::endDrag(QWidget* widget, const QMouseEvent& event) {
    const std::optional<int> pile = pileSlotOf(dragged);
    dragged = nullptr;
    if (!pile)
        return;
    const QPoint point = widget->mapTo(this, event.position().toPoint());
    piles[*pile]->move(pileHome);
    for (int onto = 0; onto < 3; ++onto)
        if (onto != *pile && piles[onto]->isVisible() && piles[onto]->geometry().contains(point)) {
            emit userInput({.kind = InputKind::PileDropped, .pile = *pile, .dropPile = onto});
            return;
        }
}

} // namespace vellorin
