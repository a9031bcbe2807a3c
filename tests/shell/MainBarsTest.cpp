/*
 * Tests the main window's bars. barColumns spreads five columns over a screen width, and the
 * casting bar shows 50 named slots five at a time, paging on right clicks. The command bar steps
 * through three sets of five buttons, a right press renames a casting in place, and a saved size
 * larger than the screen opens maximised. The fixture works on the shared program() state and
 * resets it before and after each test, so names and settings never carry over between tests.
 */
#include "shell/BarColumns.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "table/BarSurface.h"
#include "table/LabelButton.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

TEST(BarColumns, SpreadOverTheScreenWidth) {
    const BarColumns columns = barColumns(1024);
    EXPECT_EQ(columns.f, 171);
    EXPECT_EQ(columns.m, 86) << "85.5 rounds to the even 86";
    // Each left edge lies one column width, 171, after the one before, starting at 85.
    const int lefts[] = {85, 256, 427, 598, 769};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(columns.left(k), lefts[k - 1]) << k;
}

class MainBars : public ::testing::Test {
protected:
    MainBars() {
        program() = ProgramState{};
        for (int slot = 1; slot <= 50; ++slot)
            program().settings.castingNames[slot] = QString("占%1").arg(slot);
        window.load();
    }
    ~MainBars() override { program() = ProgramState{}; }

    // isVisibleTo(&window) is used because the window is never shown, so isVisible() would be
    // false for every button.
    std::vector<int> visibleCastingButtons() const {
        std::vector<int> visible;
        for (int i = 1; i <= 50; ++i)
            if (window.Label1[i]->isVisibleTo(&window))
                visible.push_back(i);
        return visible;
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    MAIN_P window;
};

TEST_F(MainBars, RightClicksPageTheCastingBarAndWrapAround) {
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{1, 2, 3, 4, 5}));
    QTest::mousePress(window.Picture2, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{6, 7, 8, 9, 10}));
    // Nine more presses make ten in all; 50 slots in pages of five make ten pages, so the tenth
    // press wraps back to the first page.
    for (int click = 1; click < 10; ++click)
        QTest::mousePress(window.Picture2, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Paging changes which buttons show, not their names.
    EXPECT_EQ(window.Label1[3]->text(), "占3");
}

TEST_F(MainBars, ClicksOnTheCommandBarShowTheNextSetOfFive) {
    // The second set is led by index 9, followed by 5 to 8. The loop runs four times, so its last
    // pass checks that the third click wrapped back to the first set.
    const int sets[3][5] = {{0, 1, 2, 3, 4}, {9, 5, 6, 7, 8}, {10, 11, 12, 13, 14}};
    for (int click = 0; click <= 3; ++click) {
        for (int index : sets[click % 3])
            EXPECT_TRUE(window.Label2[index]->isVisibleTo(&window)) << click << " " << index;
        // The first button of the set that comes next must still be hidden.
        EXPECT_FALSE(window.Label2[sets[(click + 1) % 3][0]]->isVisibleTo(&window));
        QTest::mouseClick(window.Picture3, Qt::LeftButton, {}, QPoint(2, 2));
    }
    EXPECT_EQ(window.Label2[9]->x(), window.Label2[0]->x())
        << "バージョン情報 leads the second set";
}

TEST_F(MainBars, RenamingInPlaceChangesOnlyANewName) {
    QTest::mousePress(window.Label1[2], Qt::RightButton);
    ASSERT_TRUE(window.Text1->isVisibleTo(&window));
    EXPECT_EQ(window.Text1->geometry(), window.Label1[2]->geometry());
    EXPECT_EQ(window.Text1->text(), "占2");
    // Return with the name unchanged hides the box but does not count a change.
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_EQ(program().castingNamesChanged, 0);
    EXPECT_FALSE(window.Text1->isVisibleTo(&window));

    QTest::mousePress(window.Label1[2], Qt::RightButton);
    window.Text1->setText("新しい名前");
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_EQ(program().castingNamesChanged, 1);
    EXPECT_EQ(program().settings.castingNames[2], "新しい名前");
    EXPECT_EQ(window.Label1[2]->text(), "新しい名前");
}

TEST_F(MainBars, CastingCommandsAskForACastingFirst) {
    // One click shows the second set, which holds buttons 7 and 8.
    QTest::mouseClick(window.Picture3, Qt::LeftButton, {}, QPoint(2, 2));
    for (int command : {7, 8}) {
        messages.shown.clear();
        QTest::mouseClick(window.Label2[command], Qt::LeftButton);
        EXPECT_EQ(messages.shown, QStringList{"キャスティングを先に読み込んで下さい。"}) << command;
    }
}

TEST_F(MainBars, ASavedWindowLargerThanTheScreenOpensMaximised) {
    program().settings.keepWindowSize = 1;
    // The stored sizes are frame pixels times 15, as the main window's closing test shows; this
    // width is far past any screen.
    program().settings.windowWidth = 100000 * 15;
    program().settings.windowHeight = 600 * 15;
    MAIN_P large;
    large.load();
    EXPECT_TRUE(large.windowState() & Qt::WindowMaximized);
}

} // namespace
} // namespace vellorin
