// The table window's keys: the bars' arrows and page keys, Tab round the window, and N for
// the start button from anywhere.
#include "OpenTable.h"
#include "engine/CastingEngine.h"
#include "table/TableWidget.h"
#include "widgets/PageTurnButton.h"
#include "widgets/RenameBox.h"

#include <QApplication>
#include <QTest>

namespace vellorin {
namespace {

using testing::inside;

class TableWindowKeys : public testing::OpenTable {
protected:
    // Key clicks go to the focus widget, which needs an active window, hence the wait. EXPECT
    // rather than ASSERT lets the test go on and report its later checks too.
    TableWindow& open() {
        TableWindow& w = load();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // Sends to whatever holds focus at the moment of the call, so each key follows the focus moved
    // by the previous one.
    static void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), pressed, modifiers);
    }
};

TEST_F(TableWindowKeys, TheBarsAnswerTheArrowsAndTurnTheirPagesInTheSameColumn) {
    TableWindow& w = open();
    EXPECT_EQ(focus(), inside(w).castingButton(1)) << "the keyboard begins at the first casting";
    // Left on the first button stays there and does not wrap.
    key(Qt::Key_Left);
    EXPECT_EQ(focus(), inside(w).castingButton(1));
    // Two Rights reach the third column. PageDown turns to page 1, which shows 6 to 10, and keeps
    // the third column, so button 8 gets focus.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_PageDown);
    EXPECT_EQ(inside(w).castingBar()->page(), 1);
    EXPECT_EQ(focus(), inside(w).castingButton(8));
    // From page 1, the first PageUp goes to page 0 and the second wraps to page 9, which shows 46
    // to 50. The third column there is button 48.
    key(Qt::Key_PageUp);
    key(Qt::Key_PageUp);
    EXPECT_EQ(inside(w).castingBar()->page(), 9) << "round to the last page";
    EXPECT_EQ(focus(), inside(w).castingButton(48));
    key(Qt::Key_End);
    EXPECT_EQ(focus(), inside(w).nextPageButton());

    inside(w).commandButton(Command::Exit)->setFocus();
    key(Qt::Key_Right);
    EXPECT_EQ(focus(), inside(w).commandButton(Command::ResultList));
    // The command bar pages the same way, keeping the column: from the second column of set 0 to
    // the second of set 1.
    key(Qt::Key_PageDown);
    EXPECT_EQ(inside(w).commandBar()->shownSet(), 1);
    EXPECT_EQ(focus(), inside(w).commandButton(Command::BasicSettings)) << "the second of the set";
    // Set 1, then set 0, then a wrap to set 2.
    key(Qt::Key_PageUp);
    key(Qt::Key_PageUp);
    EXPECT_EQ(inside(w).commandBar()->shownSet(), 2);
    EXPECT_EQ(focus(), inside(w).commandButton(Command(11)));
}

TEST_F(TableWindowKeys, TabGoesFromTheCastingBarToTheCommandBarAndRound) {
    TableWindow& w = open();
    inside(w).nextPageButton()->setFocus();
    // Tab treats each bar as a single stop, so the next one is the command bar's first button.
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), inside(w).commandButton(Command::Exit))
        << "the empty table has nothing to reach";
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), inside(w).castingButton(1))
        << "a bar is one stop, taken at its first button";
    inside(w).castingButton(3)->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), inside(w).commandButton(Command::Exit))
        << "Tab leaves the bar from any button";
    inside(w).commandButton(Command::Help)->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), inside(w).castingButton(1));
    inside(w).table()->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), inside(w).commandButton(Command::Exit))
        << "on from the table where it stands";
}

TEST_F(TableWindowKeys, NPressesTheStartButtonFromAnywhere) {
    saveCasting(1, {Operation::Pause, Operation::Pause});
    TableWindow& w = open();
    // Focus begins on casting button 1, but no casting is loaded yet, so N changes nothing.
    key(Qt::Key_N);
    settle();
    EXPECT_EQ(inside(w).startButton()->text(), "") << "no casting: nothing to start";
    // Space presses the focused casting button 1, which loads the saved casting.
    key(Qt::Key_Space);
    settle();
    inside(w).castingButton(3)->setFocus();
    // Focus is on another casting button, yet N still presses the start button.
    key(Qt::Key_N);
    settle();
    EXPECT_EQ(inside(w).startButton()->text(), "次へ") << "started";
    // The second N goes on from the first pause, so the run counts two waits.
    key(Qt::Key_N);
    settle();
    EXPECT_EQ(w.engine().run()->waitsSoFar(), 2) << "the first pause went on";

    openRenameBox(1);
    // Typing N into the rename box must not reach the start button; the wait count stays at 2.
    QTest::keyClick(inside(w).renameBox(), Qt::Key_N);
    settle();
    EXPECT_TRUE(inside(w).renameBox()->text().endsWith("n"))
        << "a name being typed keeps its letters";
    EXPECT_EQ(w.engine().run()->waitsSoFar(), 2);
}

} // namespace
} // namespace vellorin
