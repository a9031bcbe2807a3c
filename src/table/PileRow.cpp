// The piles are turned by clicking their end marks and swapped by dragging, which the
// table's pointer routing follows.
#include "table/PileRow.h"

#include "datafiles/SettingsRecord.h"
#include "table/CardBacks.h"
#include "table/CardSurface.h"
#include "table/TableLooks.h"
#include "table/TablePlaces.h"
#include "table/ZoomMapping.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

namespace vellorin {

namespace {
// The range stands this far above its pile, the end marks this far below it.
constexpr int rangeGap = 20;
// Both gaps are in table units and are scaled with zoom.toScreen where the captions are placed.
constexpr int endMarksGap = 5;
} // namespace

// Each pile starts as a tarot back until showPile sets the backs it should show.
PileRow::PileRow(QWidget& table, const ZoomMapping& zoom, const CardBacks& backs)
    : table(table), zoom(zoom), backs(backs) {
    for (CardSurface*& pile : piles) {
        pile = new CardSurface(&table);
        pile->setPicture(backs.horizontal(DeckKind::Tarot));
    }
}

// Must run after the constructor, since the marks and buttons are stacked in creation order, and
// before any show or caption call, which dereferences these pointers.
void PileRow::createCaptionsAndButtons() {
    for (auto& mark : pileEndMarks) {
        // Placeholder text, hidden until showPile; setCaptions replaces it with the pile's own
        // marks.
        mark = new LabelButton(QStringLiteral("　天　　　地　"), &table);
        mark->hide();
    }
    for (auto& caption : cardRangeCaptions)
        caption = new TableLabel(&table);
    reverseCaption = new LabelButton(QStringLiteral("　リバース　"), &table);
    selectCaption = new LabelButton(QStringLiteral("　選択　"), &table);
    reverseCaption->hide();
    selectCaption->hide();
    // Connected only now, when every button pointer it captures exists.
    connectButtons();
}

// A button of the table pressed with the left button looks pressed until let go; the right
// button on the reversal's button and the end marks asks for the next step.
void PileRow::connectButtons() {
    // Only the left button counts here: the select button asks for no next step on a right click.
    connect(selectCaption, &LabelButton::pressed, this, [this](Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            return;
        drawBevel(BevelPlace::Table, &table, selectCaption, BevelLook::Pressed);
        emit input({InputKind::SelectPressed});
    });
    connect(selectCaption, &LabelButton::released, this,
            [this] { drawBevel(BevelPlace::Table, &table, selectCaption, BevelLook::Raised); });
    // Wraps a button so that a right press requests the next step at once, a left press draws it
    // pressed and then runs onLeftPress, and other buttons do nothing.
    const auto asButton = [this](LabelButton* button, auto onLeftPress) {
        connect(button, &LabelButton::pressed, this,
                [this, button, onLeftPress](Qt::MouseButton b) {
                    if (b == Qt::RightButton) {
                        emit nextRequested();
                        return;
                    }
                    if (b != Qt::LeftButton)
                        return;
                    drawBevel(BevelPlace::Table, &table, button, BevelLook::Pressed);
                    onLeftPress();
                });
        connect(button, &LabelButton::released, this, [this, button] {
            // A press may hide the button; drawing a raised bevel for a hidden button would leave
            // it on the table.
            if (button->isVisible())
                drawBevel(BevelPlace::Table, &table, button, BevelLook::Raised);
        });
    };
    asButton(reverseCaption, [this] { emit input({InputKind::ReversePressed}); });
    // Each end mark captures its own slot, so the input names the pile clicked.
    for (int slot = 0; slot < 3; ++slot)
        asButton(pileEndMarks[slot], [this, slot] {
            emit input({.kind = InputKind::PileEndMarksClicked, .pile = slot});
        });
}

void PileRow::applyColours(const SettingsRecord& settings) {
    // Buttons get the same look for both states, so they do not change colour when selected.
    const LabelLook readouts = operationReadoutLook(settings);
    for (TableLabel* range : cardRangeCaptions)
        range->setLook(readouts);
    for (LabelButton* caption :
         {reverseCaption, selectCaption, pileEndMarks[0], pileEndMarks[1], pileEndMarks[2]})
        caption->setLooks(readouts, readouts);
}

std::vector<std::pair<QWidget*, FontSlot>> PileRow::fontSlots() const {
    std::vector<std::pair<QWidget*, FontSlot>> fonts{{reverseCaption, FontSlot::OperationReadout},
                                                     {selectCaption, FontSlot::OperationReadout}};
    for (int slot = 0; slot < 3; ++slot) {
        fonts.emplace_back(cardRangeCaptions[slot], FontSlot::OperationReadout);
        fonts.emplace_back(pileEndMarks[slot], FontSlot::OperationReadout);
    }
    return fonts;
}

void PileRow::hide() {
    reverseCaption->hide();
    selectCaption->hide();
    for (int i = 0; i < 3; ++i) {
        piles[i]->hide();
        pileEndMarks[i]->hide();
        cardRangeCaptions[i]->hide();
    }
}

void PileRow::showSelectButton(int top) {
    // Sized to its caption first, so the centring below uses the real width.
    selectCaption->adjustSize();
    selectCaption->move(tableCentreX(table, zoom) - selectCaption->width() / 2, zoom.toScreen(top));
    selectCaption->show();
    selectCaption->raise();
    // The bevel is drawn on the table around the button, so it follows each move and show.
    drawBevel(BevelPlace::Table, &table, selectCaption, BevelLook::Raised);
}

void PileRow::hideSelectButton() {
    // Repaints the table, where the hidden button's bevel was drawn.
    selectCaption->hide();
    table.update();
}

void PileRow::showReverseButton(const QString& caption, int top) {
    reverseCaption->setText(caption);
    reverseCaption->adjustSize();
    reverseCaption->move(tableCentreX(table, zoom) - reverseCaption->width() / 2,
                         zoom.toScreen(top));
    reverseCaption->show();
    reverseCaption->raise();
    drawBevel(BevelPlace::Table, &table, reverseCaption, BevelLook::Raised);
}

void PileRow::hideReverseButton() {
    // Cleared so a later show sets a caption afresh.
    reverseCaption->setText(QString());
    reverseCaption->hide();
    table.update();
}

void PileRow::setCaptions(int slot, const QString& range, const QString& endMarks) {
    // Slots outside 0 to 2 are ignored.
    if (slot < 0 || slot > 2)
        return;
    cardRangeCaptions[slot]->setCaption(range);
    pileEndMarks[slot]->setText(endMarks);
    // The marks are resized before placing, so centring uses the new text's width.
    pileEndMarks[slot]->adjustSize();
    placeCaptions(slot);
    // Only shown marks get a bevel; hidden ones get theirs when showPile shows them.
    if (pileEndMarks[slot]->isVisible())
        drawBevel(BevelPlace::Table, &table, pileEndMarks[slot], BevelLook::Raised);
}

// The captions centred across the table, the range above the pile, the marks below it.
void PileRow::placeCaptions(int slot) {
    // Uses the pile's current geometry, so the pile must be moved before its captions are placed.
    const QRect pile = piles[slot]->geometry();
    const int centreX = tableCentreX(table, zoom);
    TableLabel& range = *cardRangeCaptions[slot];
    range.move(centreX - range.width() / 2, pile.top() - zoom.toScreen(rangeGap));
    LabelButton& marks = *pileEndMarks[slot];
    // QRect::bottom is the last row inside the pile, hence the extra pixel before the gap.
    marks.move(centreX - marks.width() / 2, pile.bottom() + 1 + zoom.toScreen(endMarksGap));
}

void PileRow::showPile(int slot, DeckKind backsShown, QPoint topLeft, bool withEndMarks) {
    if (slot < 0 || slot > 2)
        return;
    CardSurface& pile = *piles[slot];
    // The backs picture is set on every show, so one pile can switch deck kind.
    pile.setPicture(backs.horizontal(backsShown));
    // Moved before placeCaptions, so the captions follow the pile's new place.
    pile.move(zoom.toScreen(topLeft));
    placeCaptions(slot);
    pile.show();
    pile.raise();
    // The range caption is shown whether or not the end marks are.
    if (withEndMarks) {
        pileEndMarks[slot]->show();
        pileEndMarks[slot]->raise();
        drawBevel(BevelPlace::Table, &table, pileEndMarks[slot], BevelLook::Raised);
    }
    cardRangeCaptions[slot]->show();
    cardRangeCaptions[slot]->raise();
}

QRect PileRow::pilePlace(int slot) const {
    // An empty rectangle for a slot outside 0 to 2.
    return slot >= 0 && slot <= 2 ? zoom.toTable(piles[slot]->geometry()) : QRect();
}

void PileRow::movePile(int slot, QPoint topLeft) {
    if (slot >= 0 && slot <= 2)
        piles[slot]->move(zoom.toScreen(topLeft));
}

void PileRow::hideCaptions() {
    for (int slot = 0; slot < 3; ++slot) {
        pileEndMarks[slot]->hide();
        cardRangeCaptions[slot]->hide();
        // The piles go under the table's other widgets once their captions are hidden.
        piles[slot]->lower();
    }
    table.update();
}

void PileRow::namePile(int slot, const QString& name) {
    if (slot >= 0 && slot <= 2)
        piles[slot]->setAccessibleName(name);
}

std::array<QWidget*, 3> PileRow::endMarks() const {
    return {pileEndMarks[0], pileEndMarks[1], pileEndMarks[2]};
}

std::vector<QWidget*> PileRow::buttons() const {
    return {selectCaption, reverseCaption};
}

std::optional<int> PileRow::slotOf(const QWidget* widget) const {
    // A null widget never matches.
    for (int slot = 0; slot < 3; ++slot)
        if (widget && widget == piles[slot])
            return slot;
    return std::nullopt;
}

std::optional<int> PileRow::pileAt(QPoint point, int except) const {
    // Hidden piles are skipped, and where piles overlap the lowest slot wins; the point is in the
    // table's screen coordinates, as the piles' geometry is.
    for (int slot = 0; slot < 3; ++slot)
        if (slot != except && piles[slot]->isVisible() && piles[slot]->geometry().contains(point))
            return slot;
    return std::nullopt;
}

} // namespace vellorin
