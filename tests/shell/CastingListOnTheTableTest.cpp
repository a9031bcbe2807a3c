/*
 * Tests the casting list window that a click on the table's casting bar opens, and how it keeps in
 * step with that bar. The list and the bar share the registry page and the slot names: a page or a
 * name changed in one shows in the other. The fixture loads the table window in its constructor,
 * so every test starts with the table open and no casting chosen. The tests check how the list
 * comes back when opened again, how a name chosen there loads its casting, what becomes of the
 * page on each kind of closing, and renames made in either place.
 */
#include "OpenTable.h"
#include "editors/CastingListWindow.h"
#include "engine/CastingEngine.h"
#include "support/QtPrinters.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"

#include <QTest>

namespace vellorin {
namespace {

using testing::inside;

// The casting list as the table window opens it, its casting bar in step with the list.
class CastingListOnTheTable : public testing::OpenTable {
protected:
    // Every test gets its table from load() before its body runs; table refers to that window for
    // the whole test.
    CastingListOnTheTable() : table(load()) {}

    CastingListWindow& openList() {
        // A click at (2, 2) on the casting bar opens the list. castingList() then gives the open
        // list, or nullptr once it has closed.
        QTest::mouseClick(inside(table).castingBar(), Qt::LeftButton, {}, QPoint(2, 2));
        CastingListWindow* list = table.castingList();
        EXPECT_NE(list, nullptr);
        return *list;
    }

    // Sends no settle(), so each caller settles after it.
    static void choose(LabelButton* button) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    TableWindow& table;
};

TEST_F(CastingListOnTheTable, OpensOnceAndComesBackWhenOpenedAgain) {
    CastingListWindow& list = openList();
    // A second open must bring the minimized list back and must not make another.
    list.showMinimized();
    openList();
    EXPECT_FALSE(list.isMinimized());
    EXPECT_EQ(table.findChildren<CastingListWindow*>().size(), 1);
}

TEST_F(CastingListOnTheTable, ANameChosenLoadsItsCastingAndTheBarShowsItsRow) {
    // Slot 158 lies on page 3 as its button 8: with 50 slots a page, 50 * 3 + 8 = 158.
    saveCasting(158);
    CastingListWindow& list = openList();
    QTest::mouseClick(list.pageButtons[3], Qt::LeftButton);
    // Turning the list's page moves the bar with it, so bar button 8 already shows slot 158.
    EXPECT_EQ(inside(table).castingButton(8)->text(), "占158");

    // A press alone moves the bar to the row that holds button 8; the casting is loaded only on
    // the release.
    QTest::mousePress(list.nameButtons[8], Qt::LeftButton);
    EXPECT_EQ(inside(table).castingBar()->page(), 1)
        << "the bar shows the row that holds the third button";
    EXPECT_TRUE(inside(table).castingButton(8)->isVisible());
    EXPECT_FALSE(inside(table).castingButton(3)->isVisible());

    // The release loads slot 158 and closes the list, and bar button 8 is left raised with the
    // selected look.
    QTest::mouseRelease(list.nameButtons[8], Qt::LeftButton);
    settle();
    EXPECT_EQ(table.castingList(), nullptr);
    EXPECT_EQ(table.engine().currentSlot(), 158);
    EXPECT_NE(table.engine().casting(), nullptr);
    EXPECT_EQ(inside(table).castingButton(8)->bevel()->look, BevelLook::Raised);
    EXPECT_TRUE(inside(table).castingButton(8)->showsSelectedLook());
}

// The table window's bar loads the slots of the registry page, so it follows every page
// change of the list; choosing or closing by the title bar keeps the page, "閉じる"
// restores it.
TEST_F(CastingListOnTheTable, ThePageIsKeptOrRestoredAsTheListCloses) {
    const struct {
        const char* closing;
        int pageAfter;
    } cases[] = {{"閉じる", 2}, {"choosing", 4}, {"title bar", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        // Each case starts again from page 2 with the bar reading names from the registry.
        program.castingPage = 2;
        inside(table).castingBar()->showRegistryNames();
        CastingListWindow& list = openList();
        QTest::mouseClick(list.pageButtons[4], Qt::LeftButton);
        // Page 4 starts at slot 50 * 4 + 1 = 201.
        EXPECT_EQ(inside(table).castingButton(1)->text(), "占201");

        const QString closing = QString::fromUtf8(c.closing);
        if (closing == "閉じる")
            QTest::mouseClick(list.closeButton, Qt::LeftButton);
        else if (closing == "choosing")
            choose(list.nameButtons[1]);
        else
            list.close();
        settle();

        EXPECT_EQ(table.castingList(), nullptr);
        EXPECT_EQ(program.castingPage, c.pageAfter);
        // Button 1 shows the first slot of the page kept: 101 for page 2 and 201 for page 4.
        EXPECT_EQ(inside(table).castingButton(1)->text(),
                  QStringLiteral("占%1").arg(50 * c.pageAfter + 1));
    }
}

TEST_F(CastingListOnTheTable, RenamesShowOnTheBarAndInTheList) {
    CastingListWindow& list = openList();
    // A right press on a name opens the list's rename box for that slot, and Return commits the
    // name.
    QTest::mousePress(list.nameButtons[3], Qt::RightButton);
    list.renameBox->setText("リストで付けた名前");
    QTest::keyClick(list.renameBox, Qt::Key_Return);
    EXPECT_EQ(inside(table).castingButton(3)->text(), "リストで付けた名前");

    // The bar's own rename box for slot 2 is opened through the fixture; its name must reach the
    // list that is still open.
    openRenameBox(2);
    inside(table).renameBox()->setText("バーで付けた名前");
    QTest::keyClick(inside(table).renameBox(), Qt::Key_Return);
    EXPECT_EQ(list.nameButtons[2]->text(), "バーで付けた名前");
}

TEST_F(CastingListOnTheTable, ACastingChosenOnTheBarClosesTheList) {
    saveCasting(2);
    openList();
    // Pressing a bar button while the list is open loads that casting and closes the list.
    QTest::mousePress(inside(table).castingButton(2), Qt::LeftButton);
    settle();
    EXPECT_EQ(table.castingList(), nullptr);
    EXPECT_EQ(table.engine().currentSlot(), 2);
}

} // namespace
} // namespace vellorin
