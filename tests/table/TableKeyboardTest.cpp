// The reading by keyboard on the table: the offered cards walked in number order, keys as
// clicks, the keyboard kept on the table when its card goes, piles swapped by keys.
#include "TableOnItsOwn.h"
#include "datafiles/TableMeasures.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "widgets/LabelButton.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace vellorin {
namespace {

using testing::TableOnItsOwn;

class TableKeyboard : public TableOnItsOwn {
protected:
    TableWidget& showCards(int count) {
        TableWidget& t = showTable();
        t.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&t));
        for (int card = 1; card <= count; ++card) {
            t.showBack(card, DeckKind::Rune, Placement::Vertical);
            t.moveCard(card, {60 * card, 100});
            t.showCard(card);
        }
        QObject::connect(&t, &TableWidget::userInput, &receiver,
                         [this](const Input& input) { inputs.push_back(input); });
        return t;
    }

    CardSurface* card(int n) { return testing::inside(*table).positionCard(n); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void key(Qt::Key pressed) { QTest::keyClick(focus(), pressed); }
    // The input the table handed on last, as "kind card" or "kind pile>drop".
    std::vector<std::pair<InputKind, int>> received() const {
        std::vector<std::pair<InputKind, int>> kinds;
        for (const Input& input : inputs)
            kinds.emplace_back(input.kind, input.kind == InputKind::PileDropped
                                               ? 10 * input.pile + input.dropPile
                                               : input.card);
        return kinds;
    }

    std::vector<Input> inputs;
    QObject receiver;
};

TEST_F(TableKeyboard, TheOfferedCardsAreWalkedInNumberOrderAndAnswerTheKeysAsTheMouse) {
    TableWidget& t = showCards(5);
    t.offerCards({5, 2, 4});
    EXPECT_EQ(card(1)->focusPolicy(), Qt::NoFocus) << "a card not offered is passed over";
    EXPECT_EQ(card(2)->focusPolicy(), Qt::TabFocus);
    t.setFocus();
    const std::pair<Qt::Key, int> walk[] = {
        {Qt::Key_Right, 2}, {Qt::Key_Down, 4}, {Qt::Key_Right, 5}, {Qt::Key_Right, 5},
        {Qt::Key_Left, 4},  {Qt::Key_Home, 2}, {Qt::Key_End, 5}};
    for (const auto& [pressed, reached] : walk) {
        key(pressed);
        EXPECT_EQ(focus(), card(reached)) << reached;
    }
    inputs.clear();
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    key(Qt::Key_R);
    EXPECT_EQ(received(),
              (std::vector<std::pair<InputKind, int>>{{InputKind::CardClick, 5},
                                                      {InputKind::CardClick, 5},
                                                      {InputKind::CardDoubleClick, 5}}));
    key(Qt::Key_Left);
    EXPECT_EQ(received().back(), std::make_pair(InputKind::CardPointed, 4))
        << "the card with the keyboard is read as the one pointed at";
}

// Above the cards that cover it, as the cards of a row do; never in the table's picture.
TEST_F(TableKeyboard, TheCardWithTheKeyboardShowsItWithAFrameAboveTheOthers) {
    TableWidget& t = showCards(2);
    t.moveCard(2, {70, 100}); // card 1 on top covers all but a strip of it
    t.raiseCard(1);
    t.offerCards({1, 2});
    card(2)->setFocus();
    const QRect place = card(2)->geometry();
    const QImage framed = t.grab().toImage();
    const int middle = place.center().y();
    EXPECT_EQ(framed.pixelColor(place.left(), middle), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(place.left() + 2, middle), QColor(Qt::white));
    EXPECT_EQ(framed.pixelColor(place.center()), QColor(Qt::darkGreen)) << "the picture shows";
    const QImage pictured = t.picture(2, MeaningArea::Panel);
    EXPECT_NE(pictured.pixelColor(place.left(), middle - barHeight), QColor(Qt::black))
        << "the result's picture has no frame";
}

// A card that goes while it has the keyboard leaves it with the table, which hands it on
// to the first card offered next.
TEST_F(TableKeyboard, TheKeyboardStaysOnTheTableForTheNextCardOffered) {
    TableWidget& t = showCards(5);
    t.offerCards({2, 4});
    card(4)->setFocus();
    t.offerCards({3});
    QTest::qWait(1);
    EXPECT_EQ(focus(), card(3)) << "withdrawn";
    t.hideCard(3);
    EXPECT_EQ(focus(), &t) << "hidden: not handed to whatever came next";
    t.offerCards({1, 5});
    QTest::qWait(1);
    EXPECT_EQ(focus(), card(1));
}

// Enter takes hold of a pile and, on another, swaps the two; Esc lets go.
TEST_F(TableKeyboard, PilesAreSwappedByTakingOneAndThenTheOther) {
    TableWidget& t = showCards(0);
    for (int slot = 0; slot < 3; ++slot)
        t.showPile(slot, DeckKind::Rune, {360, 60 + 150 * slot}, true);
    const auto pile = [&](int slot) { return testing::inside(t).pile(slot); };
    EXPECT_EQ(pile(0)->focusPolicy(), Qt::NoFocus) << "not while piles may not be swapped";
    t.setPilesDraggable(true);
    pile(0)->setFocus();
    key(Qt::Key_Return);
    EXPECT_TRUE(pile(0)->highlighted()) << "held";
    key(Qt::Key_Down);
    EXPECT_EQ(focus(), testing::inside(t).pileEndMarks(0)) << "each pile, then its marks";
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(focus(), pile(2));
    key(Qt::Key_Space);
    EXPECT_FALSE(pile(0)->highlighted());
    EXPECT_EQ(received(), (std::vector<std::pair<InputKind, int>>{{InputKind::PileDropped, 2}}));
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_FALSE(pile(2)->highlighted());
    EXPECT_EQ(inputs.size(), 1u) << "let go, nothing swapped";
    t.setPilesDraggable(false);
    EXPECT_EQ(pile(2)->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace vellorin
