/*
 * Drives a LayoutEditor attached to a table shown on its own, using synthetic mouse and key
 * events. The fixture builds a three-position rune casting, shows the table, connects the table's
 * arranging input to the editor and only then calls begin. The tests drag, nudge, snap and reset
 * items, then read the result back through arrangedInto, the undo stack, the readout and the
 * table's widgets. Positions are numbered from 1, and the table's own pixels are the frame for
 * every drop point.
 */
#include "layout/LayoutEditor.h"

#include "TableOnItsOwn.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "widgets/TableLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vellorin {
namespace {

using testing::inside;

// A rune casting of three positions arranged on a table of its own; the backs are 41 x 71.
class LayoutEditing : public testing::TableOnItsOwn {
protected:
    LayoutEditing() {
        casting.deckKind = DeckKind::Rune;
        casting.positionCount = 3;
        casting.labelCount = 3;
        casting.cardSet = {1, 2, 3};
        for (int i = 1; i <= 3; ++i) {
            CastingPosition& p = casting.position(i);
            // The x centres 101, 201 and 301 are odd, and the backs are odd-sized, so turning a
            // centre into a top-left corner always drops a half pixel.
            p.centre = {100 * i + 1, 201};
            p.label = QStringLiteral("位置%1").arg(i);
            p.labelCentre = {100 * i, 150};
            p.nameCentre = {100 * i + 3, 260};
        }
        // Position 2 is turned and position 3 carries a non-default rule, so a round trip through
        // arrangedInto has to keep both.
        casting.position(2).placement = Placement::Horizontal;
        casting.position(3).rule = OrientationRule::Reversed;
        casting.meaningCardCentre = {500, 300};
        casting.significatorCentre = {600, 300};
        casting.keyCardCentre = {700, 301};
        casting.meaningPanelTopLeft = {20, 330};
        showTable();
        editor = std::make_unique<LayoutEditor>(table->layoutView());
        // Without this connection the editor never sees the table's arranging input, such as arrow
        // keys.
        QObject::connect(table.get(), &TableWidget::arrangingInput, editor.get(),
                         &LayoutEditor::takeInput);
        // begin runs after the connection so that every event the editor starts receiving already
        // reaches takeInput.
        editor->begin(casting);
    }

    CardSurface* card(int i) const { return inside(*table).positionCard(i); }
    TableLabel* label(int i) const { return inside(*table).positionLabel(i); }
    TableLabel* name(int i) const { return inside(*table).cardName(i); }

    static void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        // The event carries both the local point and its screen equivalent, because mapToGlobal
        // fills in the global position.
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Takes an item at a point of its own and lets it go at a point of the table. The item
    // holds the pointer from the press on, so it sees every move, wherever it goes.
    void drag(QWidget* item, QPoint grab, QPoint drop, Qt::MouseButton button = Qt::LeftButton) {
        mouse(item, QEvent::MouseButtonPress, grab, button, button);
        // mapFrom turns a drop point in table pixels into the item's own coordinates, because
        // every event goes to the item.
        mouse(item, QEvent::MouseMove, item->mapFrom(table.get(), drop), Qt::NoButton, button);
        mouse(item, QEvent::MouseButtonRelease, item->mapFrom(table.get(), drop), button,
              Qt::NoButton);
    }
    // Drops the item with its top-left corner at `topLeft` of the table.
    void moveTo(QWidget* item, QPoint topLeft) { drag(item, {0, 0}, topLeft); }
    // Keys go to the table widget itself, not to whatever widget has focus.
    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key at once, so the card has already moved when the call returns.
        QApplication::sendEvent(table.get(), &press);
    }

    Casting casting;
    std::unique_ptr<LayoutEditor> editor;
};

TEST_F(LayoutEditing, ShowsEveryPositionNumberedAndTakesBackWhatItShowed) {
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(card(i)->isVisible()) << i;
        EXPECT_EQ(card(i)->mark(), QString::number(i));
        EXPECT_EQ(name(i)->text(), QStringLiteral("名称%1").arg(i));
    }
    // card(4) exists on the table but stays hidden, because the casting has only three positions.
    EXPECT_FALSE(card(4)->isVisible());
    EXPECT_EQ(card(2)->size(), QSize(71, 41)) << "a horizontal position shows its back turned";
    EXPECT_EQ(inside(*table).meaningCard()->mark(), "意味札");

    Casting arranged = casting;
    editor->arrangedInto(arranged);
    // The comparison covers every field, so any half pixel lost between centre and corner would
    // fail it.
    EXPECT_EQ(arranged, casting) << "odd sizes drop no half pixel on the way back";
    EXPECT_FALSE(editor->arrangedSinceMark());
}

TEST_F(LayoutEditing, ADraggedItemKeepsItsGrabPointUnderThePointer) {
    const QPoint cardBefore = card(1)->pos();
    const QPoint labelBefore = label(1)->pos();
    const QPoint nameBefore = name(1)->pos();
    // Let go over another card: the drop point counts in the table's pixels.
    drag(card(1), {5, 7}, card(3)->pos() + QPoint(10, 20));
    // The grab offset (5, 7) stays under the pointer, so the new top-left is the drop point minus
    // that offset.
    EXPECT_EQ(card(1)->pos(), card(3)->pos() + QPoint(10, 20) - QPoint(5, 7));
    // The readout's y is the card's table y minus 26.
    EXPECT_EQ(editor->readout(),
              QStringLiteral("x%1 y%2").arg(card(1)->x()).arg(card(1)->y() - 26));
    EXPECT_EQ(editor->selectedCard(), 1);
    EXPECT_TRUE(card(1)->highlighted());
    EXPECT_FALSE(card(3)->highlighted());

    EXPECT_EQ(label(1)->pos() - labelBefore, card(1)->pos() - cardBefore)
        << "the label and the name of a card go with it";
    EXPECT_EQ(name(1)->pos() - nameBefore, card(1)->pos() - cardBefore);

    editor->setShown(ArrangedPart::Labels, true);
    drag(label(2), {3, 4}, {400, 100});
    // Dropping at (400, 100) with the grab at (3, 4) puts the label's corner at (397, 96).
    EXPECT_EQ(label(2)->pos(), QPoint(397, 96));
    EXPECT_EQ(inside(*table).selectionFrame()->geometry(), label(2)->geometry())
        << "the red frame follows the label";
    EXPECT_TRUE(inside(*table).selectionFrame()->isVisible());

    // The special cards go with any button.
    CardSurface* key = inside(*table).keyCard();
    editor->setShown(ArrangedPart::KeyCard, true);
    drag(key, {1, 1}, {50, 60}, Qt::RightButton);
    // A right-button drag with the grab at (1, 1) moves the key card to (49, 59).
    EXPECT_EQ(key->pos(), QPoint(49, 59));
    // The other items go with the left button only.
    const QPoint left = card(2)->pos();
    drag(card(2), {1, 1}, {50, 60}, Qt::RightButton);
    EXPECT_EQ(card(2)->pos(), left);
    // The drags above count as arranging, so arrangedSinceMark is set.
    EXPECT_TRUE(editor->arrangedSinceMark());
}

TEST_F(LayoutEditing, SnappingTakesEachShownItemToTheNearestGridPoint) {
    // Grid points are 10 pixels apart, counted from y 26. So x 24 goes to 20 and x 25 goes to 30
    // (a half step goes up), and y offset 14 goes to 10, 15 to 20 and 4 to 0.
    moveTo(card(1), {24, 26 + 14});
    moveTo(card(2), {25, 26 + 15});
    moveTo(card(3), {26, 26 + 4});
    editor->setShown(ArrangedPart::Labels, true);
    moveTo(label(1), {31, 26 + 31});
    // Labels are hidden again before snapping, so snapToGrid passes over label(1).
    editor->setShown(ArrangedPart::Labels, false);
    editor->snapToGrid();

    EXPECT_EQ(card(1)->pos(), QPoint(20, 26 + 10));
    EXPECT_EQ(card(2)->pos(), QPoint(30, 26 + 20));
    EXPECT_EQ(card(3)->pos(), QPoint(30, 26 + 0));
    EXPECT_EQ(label(1)->pos(), QPoint(31, 26 + 31)) << "labels are hidden: they stay";
}

TEST_F(LayoutEditing, ResetPilesTheItemsAndCaptionsThemAnew) {
    // Position 3 is disabled and position 2 is left selected before the reset. This checks that
    // reset keeps the first and clears the second.
    editor->selectCard(3);
    editor->toggleDisabled();
    editor->selectCard(2);
    editor->reset();

    EXPECT_EQ(label(3)->text(), "3 番目のルーン");
    EXPECT_EQ(name(3)->text(), "カード名称 3");
    for (int i = 1; i <= 3; ++i) {
        // Every position card is piled at (10, 90), with its label at (10, 75) and its name at
        // (10, 210).
        EXPECT_EQ(card(i)->pos(), QPoint(10, 90)) << i;
        EXPECT_EQ(label(i)->pos(), QPoint(10, 75)) << i;
        EXPECT_EQ(name(i)->pos(), QPoint(10, 210)) << i;
        EXPECT_EQ(editor->rule(i), OrientationRule::AsDrawn) << i;
        EXPECT_EQ(editor->placement(i), Placement::Vertical) << i;
    }
    EXPECT_EQ(card(2)->size(), QSize(41, 71));
    EXPECT_TRUE(editor->disabled(3)) << "a reset keeps which positions are disabled";
    EXPECT_EQ(inside(*table).meaningCard()->pos(), QPoint(10, 250));
    EXPECT_EQ(inside(*table).significatorCard()->pos(), QPoint(10, 410));
    EXPECT_EQ(inside(*table).keyCard()->pos(), QPoint(110, 410));

    // (30, 150) falls inside a 41 x 71 back at (10, 90), which spans x 10 to 50 and y 90 to 160,
    // so it hits whichever card of the pile is on top.
    EXPECT_EQ(table->childAt(30, 150), card(1)) << "the first card lies on top of its pile";
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(card(i)->highlighted()) << "nothing stays picked in the pile: " << i;
    EXPECT_EQ(editor->selectedCard(), 0);
}

TEST_F(LayoutEditing, NudgesOfOneItemAreOneStepToUndo) {
    const QPoint start = card(1)->pos();
    moveTo(card(1), {300, 300});
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        key(k);
    // Three right presses and one down press move the card from (300, 300) to (303, 301). The
    // readout then shows y 301 - 26 = 275.
    EXPECT_EQ(card(1)->pos(), QPoint(303, 301));
    EXPECT_EQ(editor->readout(), "x303 y275");

    // The first undo removes all four nudges together, and the second undo removes the drag.
    editor->undoStack().undo();
    EXPECT_EQ(card(1)->pos(), QPoint(300, 300)) << "the four nudges were one step";
    editor->undoStack().undo();
    EXPECT_EQ(card(1)->pos(), start);
    // Undoing back to the start clears arrangedSinceMark.
    EXPECT_FALSE(editor->arrangedSinceMark());
    editor->undoStack().redo();
    editor->undoStack().redo();
    EXPECT_EQ(card(1)->pos(), QPoint(303, 301));
}

TEST_F(LayoutEditing, APositionsRulePlacementAndStateAreStepsToo) {
    editor->setShown(ArrangedPart::Names, true);
    editor->selectCard(1);
    // The centre is taken before the turn so the test can check that turning keeps it.
    const QPoint centre = card(1)->geometry().center();
    editor->setPlacement(Placement::Horizontal);
    editor->setRule(OrientationRule::Upright);
    editor->toggleDisabled();
    EXPECT_EQ(card(1)->size(), QSize(71, 41));
    EXPECT_EQ(card(1)->geometry().center(), centre) << "turned about its centre";
    EXPECT_FALSE(name(1)->isVisible()) << "a disabled position shows no name";

    Casting arranged = casting;
    editor->arrangedInto(arranged);
    EXPECT_EQ(arranged.position(1).placement, Placement::Horizontal);
    EXPECT_EQ(arranged.position(1).rule, OrientationRule::Upright);
    EXPECT_TRUE(arranged.position(1).disabled);

    // The three undos match setPlacement, setRule and toggleDisabled, one step each.
    for (int step = 0; step < 3; ++step)
        editor->undoStack().undo();
    arranged = casting;
    editor->arrangedInto(arranged);
    EXPECT_EQ(arranged, casting);
    EXPECT_TRUE(name(1)->isVisible());
}

TEST_F(LayoutEditing, GridAndLinesComeAndGoEachByItsOwnToggle) {
    casting.lines[0] = {1, 3, true};
    editor->takeSettings(casting);
    editor->setShown(ArrangedPart::Lines, true);
    editor->setShown(ArrangedPart::Grid, true);
    EXPECT_EQ(table->drawnLines().size(), 1u);
    EXPECT_TRUE(inside(*table).gridShown());
    editor->setShown(ArrangedPart::Grid, false);
    EXPECT_EQ(table->drawnLines().size(), 1u) << "the lines stay while their toggle is on";
    editor->setShown(ArrangedPart::Lines, false);
    EXPECT_TRUE(table->drawnLines().empty());
    // With both toggles off, the test expects neither the lines nor the grid on the table.
    EXPECT_FALSE(inside(*table).gridShown());
}

TEST_F(LayoutEditing, EndingLeavesTheCardsUnmarked) {
    editor->selectCard(2);
    editor->end();
    // end clears each card's number mark and its highlight, and hides the cards and the selection
    // frame.
    EXPECT_TRUE(card(2)->mark().isEmpty());
    EXPECT_FALSE(card(2)->highlighted());
    EXPECT_FALSE(card(1)->isVisible());
    EXPECT_FALSE(inside(*table).selectionFrame()->isVisible());
}

} // namespace
} // namespace vellorin
