/*
 * Tests DRAW_LINES on a loaded window. It joins the centres of the laid cards, using their current
 * places, for each enabled line whose two ends are different existing cards. Lines are set through
 * the fixture's line helper before the window loads. The results are read from drawnLines or
 * compared pixel by pixel in grabbed images.
 */
#include "LoadedTable.h"
#include "table/CardSurface.h"
#include "table/TableLayout.h"

#include <QCoro/QCoroTask>

namespace vellorin {
namespace {

class TableLines : public testing::LoadedTable {
protected:
    // Sets line k's two ends and turns it on. Tests switch a line off afterwards through
    // lineEnabled.
    void line(int k, int from, int to) {
        s.casting.lineFrom[k] = from;
        s.casting.lineTo[k] = to;
        s.casting.lineEnabled[k] = 1;
    }

    ProgramState& s = program();
};

TEST_F(TableLines, LinesJoinTheCardsWhereTheyLieNow) {
    s.casting.castingCardCount = 3;
    position(1, 100, 200);
    position(2, 300, 150, 1);
    position(3, 500, 300);
    line(0, 1, 2);
    line(1, 2, 3);
    s.casting.lineEnabled[1] = 0;
    line(2, 1, 1);  // nothing to see
    line(3, 1, 82); // no such card
    line(24, 3, 1);
    // With red in the low byte, 255 + 256 * 128 is red 255 and green 128.
    s.settings.lineColour = QString::number(255 + 256 * 128);
    MAIN_P& w = loadWindow();
    QCoro::waitFor(LAY_CARD_BACKS(w));
    // The card is moved after the laying, and the line must follow its new place.
    w.Picture1[3]->move(600, 50); // moved by hand

    DRAW_LINES(w);
    EXPECT_EQ(s.casting.lineWidth, 1) << "a width of 0 becomes 1 in the casting";
    const std::vector<DrawnLine>& lines = w.drawnLines();
    ASSERT_EQ(lines.size(), 2u);
    // Centres round halves to even: 80 + 20.5 is 100, 600 + 20.5 is 620, 50 + 35.5 is 86.
    EXPECT_EQ(lines[0].line, QLineF(100, 200, 300, 150));
    EXPECT_EQ(lines[1].line, QLineF(620, 86, 100, 200));
    EXPECT_EQ(lines[0].colour, QColor(255, 128, 0));
    EXPECT_EQ(lines[0].width, 1);
    EXPECT_FALSE(lines[0].inverting);
}

TEST_F(TableLines, AnInvertingLineDrawnTwiceLeavesTheTableAsItWas) {
    s.casting.castingCardCount = 2;
    position(1, 100, 200);
    position(2, 500, 200);
    line(0, 1, 2);
    s.casting.lineWidth = 3;
    s.settings.tableBackColour = QString::number(0x204060);
    // 0x0000FF has 255 in the low byte, so the line is read as pure red.
    s.settings.lineColour = QString::number(0x0000FF);
    MAIN_P& w = loadWindow();
    QCoro::waitFor(LAY_CARD_BACKS(w));
    const QPoint onTheLine(200, 201);
    const QImage before = w.grab().toImage();

    DRAW_LINES(w);
    EXPECT_EQ(QColor(w.grab().toImage().pixel(onTheLine)), QColor(Qt::red));
    // The first line is cleared so that the inverting pass starts from the plain table.
    w.clearDrawing();

    // The test expects each pixel the line covers to be inverted under this draw mode.
    s.settings.lineDrawMode = "6";
    DRAW_LINES(w);
    const QColor table = before.pixel(onTheLine);
    EXPECT_EQ(QColor(w.grab().toImage().pixel(onTheLine)),
              QColor(255 - table.red(), 255 - table.green(), 255 - table.blue()));
    DRAW_LINES(w);
    // Inverting twice gives back the original colours, so the whole image is expected to match the
    // one taken before drawing.
    EXPECT_EQ(w.grab().toImage(), before);
}

} // namespace
} // namespace vellorin
