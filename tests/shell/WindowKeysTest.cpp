/*
 * Checks that every tool window the table window opens answers F1 by opening the help window and
 * Esc by closing itself. Each window is opened either by a command button or by a click on the
 * casting bar. Before each test, the fixture saves a casting, writes a help index into the scratch
 * folder, loads the table and clicks the first casting button. Each case opens one window, finds
 * it among the visible top-level widgets by title, sends the keys through press(), and deletes the
 * help window before trying the next.
 */
#include "OpenTable.h"
#include "shell/help/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::inside;

// Every tool window as the table window opens it, with a casting chosen and a help document.
class WindowKeys : public testing::OpenTable {
protected:
    WindowKeys() {
        saveCasting(1);
        QDir().mkpath(folder.path("HELP"));
        folder.writeBytes("HELP/index.html", "<html><body><h1>目次</h1></body></html>");
        load();
        QTest::mousePress(inside(*window).castingButton(1), Qt::LeftButton);
        settle();
    }
    // Deleting a null pointer does nothing, so this also holds when no help window was opened.
    ~WindowKeys() override { delete window->helpWindow(); }

    // The window the command or the casting bar opened, or nullptr.
    QWidget* openedBy(const QString& title) const {
        // Matching by prefix also finds a window whose title goes on past the given text; the
        // table window itself is never returned.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window.get() && widget->isVisible() &&
                widget->windowTitle().startsWith(title))
                return widget;
        return nullptr;
    }

    void open(Command command) {
        QTest::mouseClick(inside(*window).commandButton(command), Qt::LeftButton);
        settle();
    }

    // A key as the user presses it: to the control with the focus, or to the window itself.
    static void press(QWidget* toolWindow, Qt::Key key) {
        // Waiting until the tool window is active makes the focus widget, if any, belong to it;
        // otherwise the key goes to the window itself.
        toolWindow->activateWindow();
        // A failed ASSERT here returns only from press, not from the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(toolWindow));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == toolWindow ? focused : toolWindow, key);
        settle();
    }
};

TEST_F(WindowKeys, F1OpensTheHelpFromEveryToolWindowAndEscClosesIt) {
    const std::pair<QString, std::function<void()>> windows[] = {
        {"結果一覧表示", [this] { open(Command::ResultList); }},
        {"キャスティング説明", [this] { open(Command::CastingDescription); }},
        {"基本設定", [this] { open(Command::BasicSettings); }},
        {"カード設定", [this] { open(Command::CardEditor); }},
        {"キャスティング設定", [this] { open(Command::CastingSettings); }},
        {"操作設定", [this] { open(Command::OperationEditor); }},
        {"ｷｬｽﾃｨﾝｸﾞ一覧選択",
         [this] {
             // The point (2, 2) is just inside the bar's top-left corner.
             QTest::mouseClick(inside(*window).castingBar(), Qt::LeftButton, {}, QPoint(2, 2));
         }},
    };
    for (const auto& [title, openIt] : windows) {
        SCOPED_TRACE(title.toStdString());
        openIt();
        // A QPointer turns null if Esc deletes the window rather than hiding it, so the check
        // after Esc accepts either outcome.
        QPointer<QWidget> toolWindow = openedBy(title);
        ASSERT_NE(toolWindow, nullptr);

        press(toolWindow, Qt::Key_F1);
        ASSERT_NE(window->helpWindow(), nullptr);
        // The help window is removed before Esc so that it does not stay open while the remaining
        // windows are tried.
        delete window->helpWindow();

        press(toolWindow, Qt::Key_Escape);
        EXPECT_TRUE(!toolWindow || !toolWindow->isVisible());
        EXPECT_EQ(openedBy(title), nullptr);
    }
}

} // namespace
} // namespace vellorin
