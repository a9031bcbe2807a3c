/*
 * Drives the casting list window (MENU_P) that opens from the main window's casting bar, covering
 * its page buttons, slot numbers and names, renaming, choosing, closing, backgrounds and fonts.
 * The fixture builds on CastingTable, which supplies the main window, the program data and
 * castingListWindow(); openList() clicks the bar's background and returns the list. Each page
 * covers 50 slots: page button Label2[k] stands for slots 50k+1 to 50k+50, Label3 holds their
 * numbers from index 0, and Label1 holds their names from index 1.
 */
#include "editors/CastingList.h"

#include "editors/CastingTable.h"
#include "editors/MENU_P.h"
#include "support/QtPrinters.h"
#include "table/BarSurface.h"
#include "table/LabelButton.h"
#include "table/TableImages.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace vellorin {
namespace {

using testing::CastingTable;

// A 1 x 1 GIF whose one pixel is red.
const QByteArray redPixelGif = QByteArray::fromHex("474946383961010001008000"
                                                   "00ff0000000000"
                                                   "2c00000000010001000002024401003b");

class CastingList : public CastingTable {
protected:
    // A left click on the casting bar's background, as the user opens the list.
    MENU_P& openList() {
        QTest::mouseClick(window.Picture2, Qt::LeftButton, {}, QPoint(2, 2));
        MENU_P* list = castingListWindow();
        EXPECT_NE(list, nullptr);
        return *list;
    }

    static QStringList numbers(const MENU_P& list) {
        QStringList texts;
        for (const QLabel* number : list.Label3)
            texts << number->text();
        return texts;
    }

    static void choose(LabelButton* button) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // A right press on a name opens the rename box Text1 over it, and Return commits the text set
    // in the box.
    static void rename(MENU_P& list, int p, const QString& text) {
        QTest::mousePress(list.Label1[p], Qt::RightButton);
        list.Text1->setText(text);
        QTest::keyClick(list.Text1, Qt::Key_Return);
    }

    // Reads the widget as it renders, backgrounds included.
    static QColor pixel(QWidget& widget, QPoint at) {
        return widget.grab().toImage().pixelColor(at);
    }
};

TEST_F(CastingList, OpensOnceWithTheNamesOfTheCurrentPage) {
    // Page 2 holds slots 101 to 150, so Label3 runs from 101 to 150 and Label1[1..50] names 占101
    // to 占150.
    program().castingPage = 2;
    MENU_P& list = openList();

    EXPECT_EQ(list.windowTitle(), "ｷｬｽﾃｨﾝｸﾞ一覧選択");
    EXPECT_EQ(list.frameGeometry().size(), QSize(773, 329));
    EXPECT_FALSE(list.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(list.Label2[3]->text(), "151 ～ 200");
    EXPECT_EQ(list.Label3[0]->text(), "101");
    EXPECT_EQ(list.Label3[49]->text(), "150");
    EXPECT_EQ(list.Label1[1]->text(), "占101");
    EXPECT_EQ(list.Label1[50]->text(), "占150");
    EXPECT_EQ(list.Label1[8]->geometry(), QRect(326, 66, 121, 15)) << "row 2, column 3";

    // The list has a fixed size, so a resize is undone.
    list.resize(400, 200);
    EXPECT_EQ(list.frameGeometry().size(), QSize(773, 329)) << "the size is kept";

    // A second click on the bar brings back the open list instead of making another, so the main
    // window has only one MENU_P child.
    list.showMinimized();
    openList();
    EXPECT_FALSE(list.isMinimized()) << "a second click brings the open list back";
    EXPECT_EQ(window.findChildren<MENU_P*>().size(), 1);
}

TEST_F(CastingList, APageButtonShowsItsSlotsAndTheirNamesLoad) {
    // Saves slot 158, which page 3 shows at Label1[8] (150 + 8).
    saveCasting(158);
    MENU_P& list = openList();
    QTest::mouseClick(list.Label2[3], Qt::LeftButton);

    EXPECT_EQ(program().castingPage, 3);
    EXPECT_EQ(numbers(list).first(), "151");
    EXPECT_EQ(numbers(list).last(), "200");
    EXPECT_EQ(list.Label1[8]->text(), "占158");

    // A press, before the release, already shows the slot on the main bar, where Label1[8] becomes
    // visible and Label1[3] is hidden.
    QTest::mousePress(list.Label1[8], Qt::LeftButton);
    EXPECT_EQ(list.Label1[8]->bevel()->state, bevelPressed);
    EXPECT_TRUE(list.Label1[8]->showsSelectedLook());
    EXPECT_EQ(window.castingBarPage, 1) << "the bar shows the row that holds the third button";
    EXPECT_TRUE(window.Label1[8]->isVisible());
    EXPECT_FALSE(window.Label1[3]->isVisible());
    EXPECT_EQ(window.Label1[8]->text(), "占158");

    // The release chooses slot 158: the list closes, the engine's current casting becomes 158, and
    // castingLoaded is set to -1.
    QTest::mouseRelease(list.Label1[8], Qt::LeftButton);
    EXPECT_EQ(castingListWindow(), nullptr);
    EXPECT_EQ(program().engine.currentCasting, 158);
    EXPECT_EQ(program().casting.castingLoaded, -1);
    EXPECT_EQ(window.Label1[8]->bevel()->state, bevelRaised);
    EXPECT_TRUE(window.Label1[8]->showsSelectedLook());
}

// The main window's bar loads the slots of castingPage, so it follows every page change of
// the list; choosing or closing by the title bar keeps the page, "閉じる" restores it.
TEST_F(CastingList, ThePageIsKeptOrRestoredAsTheListCloses) {
    const struct {
        const char* closing;
        int pageAfter;
    } cases[] = {{"閉じる", 2}, {"choosing", 4}, {"title bar", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        program().castingPage = 2;
        // Resets the main bar to page 2, since the previous case may have left it on page 4.
        window.refreshCastingBarCaptions();
        MENU_P& list = openList();
        QTest::mouseClick(list.Label2[4], Qt::LeftButton);
        // Page 4 begins at slot 50 * 4 + 1 = 201, and the main bar follows the page while the list
        // is still open.
        EXPECT_EQ(window.Label1[1]->text(), "占201");

        const QString closing = QString::fromUtf8(c.closing);
        if (closing == "閉じる")
            QTest::mouseClick(list.Label4, Qt::LeftButton);
        else if (closing == "choosing")
            choose(list.Label1[1]);
        else
            list.close();

        EXPECT_EQ(castingListWindow(), nullptr);
        EXPECT_EQ(program().castingPage, c.pageAfter);
        // After closing, the main bar's first name matches the page: 占101 for page 2, 占201 for
        // page 4.
        EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("占%1").arg(50 * c.pageAfter + 1));
    }
}

TEST_F(CastingList, RenamingChangesTheShownSlotOnlyForANewText) {
    MENU_P& list = openList();
    QTest::mouseClick(list.Label2[1], Qt::LeftButton);

    // On page 1, Label1[3] is slot 53; the rename box opens exactly over it, holding the slot's
    // current name.
    QTest::mousePress(list.Label1[3], Qt::RightButton);
    EXPECT_TRUE(list.Text1->isVisible());
    EXPECT_EQ(list.Text1->geometry(), list.Label1[3]->geometry());
    EXPECT_EQ(list.Text1->text(), "占53");
    QTest::keyClick(list.Text1, Qt::Key_Return);
    EXPECT_FALSE(list.Text1->isVisible());
    EXPECT_EQ(program().castingNamesChanged, 0) << "the same text renames nothing";

    rename(list, 3, "新しい名前");
    EXPECT_EQ(list.Label1[3]->text(), "新しい名前");
    EXPECT_EQ(window.Label1[3]->text(), "新しい名前");
    // The name is stored under the slot number, 53, not under the button index 3.
    EXPECT_EQ(program().settings.castingNames[53], "新しい名前");
    EXPECT_EQ(program().settings.castingNames[3], "占3");
    EXPECT_EQ(program().castingNamesChanged, 1);
}

TEST_F(CastingList, TheRenameBoxGoesOnAClickBesideTheNames) {
    MENU_P& list = openList();
    // A click on the list's background and a click on a slot number both hide the rename box
    // without keeping its text.
    const QPoint background(400, 35);
    const QPoint slotNumber = list.Label3[0]->geometry().center();
    for (QPoint at : {background, slotNumber}) {
        QTest::mousePress(list.Label1[1], Qt::RightButton);
        list.Text1->setText("捨てる名前");
        QTest::mouseClick(&list, Qt::LeftButton, {}, at);
        EXPECT_FALSE(list.Text1->isVisible());
    }
    QTest::mousePress(list.Label1[1], Qt::RightButton);
    // Pressing a page button also hides the box, and the typed name never reaches castingNames.
    QTest::mousePress(list.Label2[0], Qt::LeftButton);
    EXPECT_FALSE(list.Text1->isVisible());
    EXPECT_EQ(program().settings.castingNames[1], "占1");
}

TEST_F(CastingList, ANameGivenOnTheMainBarShowsInTheOpenList) {
    MENU_P& list = openList();
    // Renaming on the main bar goes through the main window's own Text1, and the open list shows
    // the new name at once.
    QTest::mousePress(window.Label1[2], Qt::RightButton);
    window.Text1->setText("バーで付けた名前");
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_EQ(list.Label1[2]->text(), "バーで付けた名前");
}

TEST_F(CastingList, ACastingChosenOnTheMainBarClosesTheList) {
    openList();
    // A left press on a main bar button chooses slot 2 and closes the list.
    QTest::mousePress(window.Label1[2], Qt::LeftButton);
    EXPECT_EQ(castingListWindow(), nullptr);
    EXPECT_EQ(program().engine.currentCasting, 2);
}

TEST_F(CastingList, TheLastBackgroundFormatFoundIsStretchedAndTheBarsAreTheMainWindows) {
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QImage green(32, 27, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Both a GIF and a BMP of MENU_BK exist; the list shows the blue BMP, stretched so that points
    // far apart, near opposite corners, are both blue.
    folder.writeBytes("PICT/MENU_BK.GIF", redPixelGif);
    ASSERT_TRUE(blue.save(folder.path("PICT/MENU_BK.BMP"), "BMP"));
    ASSERT_TRUE(green.save(folder.path("PICT/BAR_U.BMP"), "BMP"));
    // The bar backgrounds are built on the main window first, and the list's top bar at (4, 4)
    // shows the green BAR_U.
    BUILD_BAR_BACKGROUNDS(window);

    MENU_P& list = openList();
    EXPECT_EQ(pixel(list, {400, 35}), QColor(Qt::blue));
    EXPECT_EQ(pixel(list, {list.width() - 1, list.height() - 30}), QColor(Qt::blue));
    EXPECT_EQ(pixel(list, {4, 4}), QColor(Qt::green));
}

TEST_F(CastingList, TakesTheFontsOfItsSlots) {
    // fontSizes[12] sizes the names, and fontSizes[0] sizes the page buttons and slot numbers.
    program().settings.fontSizes[12] = 20;
    program().settings.fontSizes[0] = 14;
    MENU_P& list = openList();
    EXPECT_EQ(list.Label1[50]->font().pointSizeF(), 20);
    EXPECT_EQ(list.Label2[4]->font().pointSizeF(), 14);
    EXPECT_EQ(list.Label3[49]->font().pointSizeF(), 14);
    EXPECT_NE(list.Label4->font().pointSizeF(), 14) << "閉じる keeps the window's font";
}

} // namespace
} // namespace vellorin
