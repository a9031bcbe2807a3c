#include "TableOnItsOwn.h"
#include "support/QtPrinters.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "widgets/TableLabel.h"

#include <QSignalSpy>
#include <QTest>

namespace vellorin {
namespace {

using testing::inside;
using testing::TableOnItsOwn;

class ZoomedTable : public TableOnItsOwn {
protected:
    // The table's own size, 800 x 480, shown at twice its pixels.
    TableWidget& showDoubled() {
        settings.tableZoom = TableZoom::Percent200;
        TableWidget& t = showTable();
        t.resize(1600, 960);
        return t;
    }
};

// The engine places and asks in the table's pixels; the table draws them twice as large.
TEST_F(ZoomedTable, TheEngineCountsInTheTablesOwnPixels) {
    TableWidget& t = showDoubled();
    EXPECT_EQ(t.zoomFactor(), 2.0);
    // The castings measure the window's outer size.
    EXPECT_EQ(t.tableSize(), t.frameGeometry().size() / 2);
    EXPECT_EQ(t.openArea(), QRect(0, 27, 800, 480 - 54));
    EXPECT_EQ(t.backSize(DeckKind::Rune, Placement::Vertical), QSize(41, 71));

    t.showBack(1, DeckKind::Rune, Placement::Vertical);
    t.moveCard(1, {100, 50});
    t.showCard(1);
    EXPECT_EQ(inside(t).positionCard(1)->geometry(), QRect(200, 100, 82, 142));
    EXPECT_EQ(t.cardPlace(1), QRect(100, 50, 41, 71));
    t.placeSpecialCard(SpecialCard::KeyCard, DeckKind::Rune, {400, 240});
    EXPECT_EQ(t.specialCardPlace(SpecialCard::KeyCard).center(), QPoint(400, 240));

    t.showPositionLabel(1, "過去", {300, 200});
    const QRect label = inside(t).positionLabel(1)->geometry();
    EXPECT_NEAR(label.center().x(), 600, 1);
    EXPECT_NEAR(label.center().y(), 400, 1);
    t.placeMeaningPanel({500, 100});
    EXPECT_EQ(inside(t).meaningPanel()->geometry(), QRect(1000, 200, 480, 620));
    EXPECT_EQ(inside(t).upperMeaningBar()->geometry(), QRect(0, 54, 1600, 34));

    const std::vector<Input> clicks = [&] {
        std::vector<Input> received;
        QObject receiver;
        QObject::connect(&t, &TableWidget::userInput, &receiver,
                         [&](const Input& input) { received.push_back(input); });
        QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(700, 300));
        return received;
    }();
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back().point, QPoint(350, 150));
}

// Texts grow with the cards, and so do lines, which the table keeps in its own pixels.
TEST_F(ZoomedTable, TextsAndLinesGrowWithTheCards) {
    settings.lineColour = QString::number(0x0000FF);
    TableWidget& plain = showTable();
    plain.showPositionLabel(1, "現在の状況", {300, 200});
    const QSize plainLabel = inside(plain).positionLabel(1)->size();

    TableWidget& t = showDoubled();
    t.showPositionLabel(1, "現在の状況", {300, 200});
    const QSize label = inside(t).positionLabel(1)->size();
    EXPECT_NEAR(label.width(), 2 * plainLabel.width(), 4);
    EXPECT_NEAR(label.height(), 2 * plainLabel.height(), 4);

    t.drawLine(QLineF(100, 200, 500, 200), 1);
    EXPECT_EQ(t.drawnLines().front().line, QLineF(100, 200, 500, 200));
    const QImage drawn = t.grab().toImage();
    // Twice as long and twice as wide.
    for (const QPoint on : {QPoint(201, 400), QPoint(900, 399), QPoint(999, 400)})
        EXPECT_EQ(drawn.pixelColor(on), QColor(Qt::red)) << on.x() << "," << on.y();
    EXPECT_NE(drawn.pixelColor(1001, 400), QColor(Qt::red));
}

// A new zoom keeps every item where the engine put it, in the table's pixels.
TEST_F(ZoomedTable, AChangedZoomKeepsItemsInTheirPlaces) {
    TableWidget& t = showTable();
    t.showBack(1, DeckKind::Rune, Placement::Vertical);
    t.moveCard(1, {101, 51});
    t.showCard(1);
    t.showCardName(1, "フェオ", {300, 200});
    QSignalSpy changed(&t, &TableWidget::zoomChanged);

    settings.tableZoom = TableZoom::Percent150;
    t.followZoomSetting();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(inside(t).positionCard(1)->geometry(), QRect(151, 76, 62, 107));
    EXPECT_NEAR(inside(t).cardName(1)->geometry().center().x(), 450, 1);
    settings.tableZoom = TableZoom::Percent100;
    t.followZoomSetting();
    EXPECT_EQ(t.cardPlace(1), QRect(101, 51, 41, 71));
    EXPECT_NEAR(inside(t).cardName(1)->geometry().center().x(), 300, 1);
}

// Automatic fits the table a casting was laid out on into the window, and follows its size.
TEST_F(ZoomedTable, AutomaticFitsTheCastingsTableAndFollowsTheWindow) {
    settings.tableZoom = TableZoom::Automatic;
    TableWidget& t = showTable();
    t.fitCasting({800, 480});
    EXPECT_EQ(t.zoomFactor(), 1.0);
    t.resize(1600, 1000);
    EXPECT_EQ(t.zoomFactor(), 2.0);
    t.fitCasting({400, 300});
    EXPECT_EQ(t.zoomFactor(), 3.3);
    t.resize(700, 400);
    EXPECT_EQ(t.zoomFactor(), 1.3);
}

// The result picture keeps the table's own pixels, scaled back from what the table shows.
TEST_F(ZoomedTable, TheResultPictureIsOfTheTablesOwnPixels) {
    settings.tableBackColour = QString::number(0x204060);
    TableWidget& t = showDoubled();
    t.showBack(1, DeckKind::Rune, Placement::Vertical);
    t.moveCard(1, {100, 50});
    t.showCard(1);
    const QImage picture = t.picture(1, MeaningArea::Panel);
    EXPECT_EQ(picture.size(), QSize(800, 480 - 54));
    // The card lies where its place says, the bars cut off above.
    EXPECT_EQ(picture.pixelColor(120, 50 - 27 + 35), QColor(Qt::darkGreen));
    EXPECT_EQ(picture.pixelColor(90, 50 - 27 + 35), QColor(0x60, 0x40, 0x20));
}

} // namespace
} // namespace vellorin
