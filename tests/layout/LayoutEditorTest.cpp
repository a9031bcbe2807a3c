/*
 * Drives LayoutEditor against a recording view and checks how it draws a casting. Drags, arrow
 * nudges and typed text must each become undo steps, and position edits must mark the layout as
 * arranged. The fixture's constructor starts the editor on a two-position casting, so every test
 * begins with labels and lines shown and the view in arranging mode. Tests feed pointer and arrow
 * input through takeInput, then read the result back from the editor's layout and from what the
 * view last drew. A last test checks the grid-snapping arithmetic on its own.
 */
#include "layout/LayoutEditor.h"

#include "layout/LayoutArithmetic.h"
#include "layout/LayoutView.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <map>

namespace vellorin {
namespace {

// A table that only remembers where the editor last drew each item and whether it showed.
// Every card is 40 x 72, every other item 50 x 12.
class RecordedView final : public LayoutView {
public:
    struct Drawn {
        QPoint centre;
        bool shown = false;
    };

    // beginArranging and endArranging only toggle this flag, so a test can see whether the editor
    // still holds the table.
    void beginArranging(DeckKind) override { arranging = true; }
    void endArranging() override { arranging = false; }
    // These sizes drive the editor's centre-to-top-left arithmetic: a card's top left is its
    // centre less (20, 36).
    QSize itemSize(LayoutItem item) const override {
        return item.kind == LayoutItemKind::Card ? QSize(40, 72) : QSize(50, 12);
    }
    // Each draw overwrites the entry for its position, so the maps hold only the latest drawing; a
    // position never drawn reads through operator[] as a default entry, not shown.
    void drawCard(int position, Placement, QPoint centre, bool shown) override {
        cards[position] = {centre, shown};
    }
    void drawLabel(int position, const QString& text, QPoint centre, bool shown) override {
        labels[position] = {centre, shown};
        labelTexts[position] = text;
    }
    void drawName(int position, const QString&, QPoint centre, bool shown) override {
        names[position] = {centre, shown};
    }
    void drawSpecialCard(LayoutItemKind, QPoint, bool) override {}
    void drawMeaningArea(QPoint, MeaningDisplay, bool) override {}
    void raiseItem(LayoutItem) override {}
    void lowerItem(LayoutItem) override {}
    void highlightCard(int position) override { highlighted = position; }
    void frameItem(LayoutItem item) override { framed = item; }
    void drawArrangedLines(const std::vector<QLineF>& drawn, int) override { lines = drawn; }
    void showGrid(bool shown) override { grid = shown; }

    bool arranging = false;
    std::map<int, Drawn> cards, labels, names;
    std::map<int, QString> labelTexts;
    // Stays 0 until the editor highlights a card.
    int highlighted = 0;
    LayoutItem framed;
    std::vector<QLineF> lines;
    bool grid = false;
};

constexpr LayoutItem card1{LayoutItemKind::Card, 1};
constexpr LayoutItem card2{LayoutItemKind::Card, 2};
constexpr LayoutItem label2{LayoutItemKind::Label, 2};

// A rune casting of two positions joined by a line.
class LayoutEditorTest : public ::testing::Test {
protected:
    // Positions 1 and 2 sit at x = 100 and x = 200 on y = 200, with labels 50 pixels above and
    // names 50 pixels below.
    LayoutEditorTest() {
        casting.deckKind = DeckKind::Rune;
        casting.positionCount = 2;
        casting.labelCount = 2;
        for (int i = 1; i <= 2; ++i) {
            CastingPosition& p = casting.position(i);
            p.centre = {100 * i, 200};
            p.labelCentre = {100 * i, 150};
            p.nameCentre = {100 * i, 250};
            p.label = QStringLiteral("位置%1").arg(i);
        }
        casting.lines[0] = {1, 2, true};
        // begin draws at once, so the view's records are filled before any test body; names stay
        // hidden because only labels and lines are switched on.
        editor.begin(casting);
        editor.setShown(ArrangedPart::Labels, true);
        editor.setShown(ArrangedPart::Lines, true);
    }

    // held defaults to true, the button being down, so a Move with held false is only hovering.
    void input(ArrangingInput::Kind kind, LayoutItem item, QPoint point, bool held = true) {
        editor.takeInput({kind, item, point, Qt::LeftButton, held});
    }
    QPoint centre(int position) const { return editor.layout().position(position).centre; }

    Casting casting;
    RecordedView view;
    LayoutEditor editor{view};
};

TEST_F(LayoutEditorTest, DrawsOnlyThePartsShownAndGivesTheTableBackAtTheEnd) {
    EXPECT_TRUE(view.arranging);
    EXPECT_TRUE(view.cards[1].shown);
    EXPECT_FALSE(view.cards[3].shown) << "beyond the casting's positions";
    EXPECT_TRUE(view.labels[2].shown);
    EXPECT_FALSE(view.names[1].shown);
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(view.lines[0], QLineF(QPointF(100, 200), QPointF(200, 200)));
    editor.end();
    EXPECT_FALSE(view.arranging);
    EXPECT_FALSE(editor.active());
}

// A card dragged keeps the point it was taken by under the pointer, takes its label and
// name along, redraws its line, and the whole drag is one step to undo.
TEST_F(LayoutEditorTest, ADragMovesAPositionAsOneStep) {
    // The press point (5, 6) is the offset within the card that stays under the pointer, so each
    // later point less (5, 6) gives the card's top left: (105, 306) gives (100, 300).
    input(ArrangingInput::Kind::Press, card1, {5, 6});
    input(ArrangingInput::Kind::Move, card1, {105, 306});
    input(ArrangingInput::Kind::Move, card1, {125, 326});
    input(ArrangingInput::Kind::Release, card1, {125, 326}, false);

    // The top left lands at (120, 320): the centre drops the half pixel of nothing here.
    EXPECT_EQ(centre(1), QPoint(140, 356));
    EXPECT_EQ(editor.layout().position(1).labelCentre, QPoint(140, 306));
    EXPECT_EQ(editor.layout().position(1).nameCentre, QPoint(140, 406));
    EXPECT_EQ(view.cards[1].centre, QPoint(140, 356));
    EXPECT_EQ(view.lines[0].p1(), QPointF(140, 356));
    EXPECT_EQ(editor.selectedCard(), 1);
    EXPECT_EQ(view.highlighted, 1);
    // Press, two moves and release make a single undo step; undoing it puts both the centre and
    // the drawing back at (100, 200).
    EXPECT_EQ(editor.undoStack().count(), 1);

    editor.undoStack().undo();
    EXPECT_EQ(centre(1), QPoint(100, 200));
    EXPECT_EQ(view.cards[1].centre, QPoint(100, 200));
}

TEST_F(LayoutEditorTest, PointingWithoutHoldingOnlyReadsTheItemOut) {
    QSignalSpy readouts(&editor, &LayoutEditor::readoutChanged);
    // Hovering at (300, 300) moves nothing; the readout gives position 2's top left, its centre
    // (200, 200) less half a card (20, 36), which is (180, 164).
    input(ArrangingInput::Kind::Move, card2, {300, 300}, false);
    EXPECT_EQ(centre(2), QPoint(200, 200));
    ASSERT_EQ(readouts.count(), 1);
    EXPECT_EQ(readouts.first().first().toString(), positionReadout({180, 164}));
    EXPECT_EQ(editor.undoStack().count(), 0);
}

TEST_F(LayoutEditorTest, NudgesOfOneItemMergeIntoOneStepAndAnotherItemStartsAnother) {
    editor.selectCard(2);
    // Three one-pixel nudges to the right of the same card merge into one step, taking x from 200
    // to 203.
    for (int i = 0; i < 3; ++i)
        input(ArrangingInput::Kind::Arrow, {}, {1, 0});
    EXPECT_EQ(centre(2), QPoint(203, 200));
    EXPECT_EQ(editor.undoStack().count(), 1);

    editor.selectCard(1);
    input(ArrangingInput::Kind::Arrow, {}, {0, -1});
    // Selecting another card starts a new step, so two undos restore both positions.
    EXPECT_EQ(editor.undoStack().count(), 2);
    editor.undoStack().undo();
    editor.undoStack().undo();
    EXPECT_EQ(centre(2), QPoint(200, 200));
    EXPECT_EQ(centre(1), QPoint(100, 200));
}

TEST_F(LayoutEditorTest, TypedLabelTextIsOneStepAndFramedWhileItShows) {
    editor.selectLabel(2);
    EXPECT_EQ(view.framed, label2);
    // Two edits of the same label merge into one undo step, and the view shows the latest text.
    editor.setLabelText(QStringLiteral("過"));
    editor.setLabelText(QStringLiteral("過去"));
    EXPECT_EQ(view.labelTexts[2], QStringLiteral("過去"));
    EXPECT_EQ(editor.undoStack().count(), 1);
    editor.setShown(ArrangedPart::Labels, false);
    EXPECT_EQ(view.framed, LayoutItem{}) << "a hidden label is not framed";

    Casting arranged = casting;
    // arrangedInto copies the edited layout into a casting, here with the label typed above; undo
    // then restores the label in the editor's own layout.
    editor.arrangedInto(arranged);
    EXPECT_EQ(arranged.position(2).label, QStringLiteral("過去"));
    editor.undoStack().undo();
    EXPECT_EQ(editor.layout().position(2).label, QStringLiteral("位置2"));
}

// Nothing picked, the position's edits do nothing; with a card picked each is a step and
// marks the layout as arranged since it was applied.
TEST_F(LayoutEditorTest, PositionEditsNeedAPickedCardAndMarkTheLayoutArranged) {
    // With no card selected, these calls change nothing and push no step.
    editor.setRule(OrientationRule::Reversed);
    editor.toggleDisabled();
    EXPECT_FALSE(editor.arrangedSinceMark());

    editor.selectCard(1);
    editor.setRule(OrientationRule::Reversed);
    editor.setPlacement(Placement::Horizontal);
    editor.toggleDisabled();
    EXPECT_EQ(editor.rule(1), OrientationRule::Reversed);
    EXPECT_EQ(editor.placement(1), Placement::Horizontal);
    EXPECT_TRUE(editor.disabled(1));
    EXPECT_EQ(editor.undoStack().count(), 3);
    EXPECT_TRUE(editor.arrangedSinceMark());
    // markApplied sets the point from which arrangedSinceMark counts edits.
    editor.markApplied();
    EXPECT_FALSE(editor.arrangedSinceMark());
}

// The grid's arithmetic: from half a step on a value goes up, below it toward zero; the
// grid starts at the layout's origin below the toolbar.
TEST(LayoutArithmetic, SnapsToTheNearestGridLineFromTheOrigin) {
    // The grid step is 10: 4 rounds to 0, 5 up to 10 and 15 up to 20, while negatives go toward
    // zero, -5 to 0 and -14 to -10.
    const struct {
        int value, snapped;
    } cases[] = {{0, 0}, {4, 0}, {5, 10}, {14, 10}, {15, 20}, {-5, 0}, {-14, -10}};
    for (const auto& c : cases)
        EXPECT_EQ(snappedToGrid(c.value), c.snapped) << c.value;
    // y is measured from layoutOriginY, so 16 past the origin snaps to 20 past it, while x 14
    // snaps to 10.
    EXPECT_EQ(snappedTopLeft({14, layoutOriginY + 16}), QPoint(10, layoutOriginY + 20));
}

} // namespace
} // namespace vellorin
