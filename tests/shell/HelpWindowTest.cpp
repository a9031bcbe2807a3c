/*
 * Tests the help window that the table window opens. The Help command and F1 show a folder's
 * HELP/index.html in a browser with back, forward and contents buttons. Escape closes the window,
 * and a second request brings the one open window back. A missing document gives a message
 * instead. The fixture loads the table window when it is built, so each test writes the help
 * pages, if it wants them, before asking for help; the last test checks the generated page of
 * operations against the operation table.
 */
#include "shell/help/HelpWindow.h"

#include "OpenTable.h"
#include "engine/OperationTable.h"
#include "shell/help/OperationsHelpPage.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::inside;

// The table window over a scratch program folder, with or without a help document.
class Help : public testing::OpenTable {
protected:
    // load() builds the window and forgets the start-up messages, so messages.shown holds only
    // what the test itself causes.
    Help() : table(load()) {}
    // Runs before the base destructor resets the window; deleting a null pointer does nothing, so
    // tests that never opened help need no check here.
    ~Help() override { delete table.helpWindow(); }

    // The contents page links to the second page by a relative name, which the back and forward
    // test follows.
    void writeHelp() const {
        QDir().mkpath(folder.path("HELP"));
        folder.writeBytes("HELP/index.html",
                          "<html><body><h1>目次</h1><a href=\"second.html\">次</a></body></html>");
        folder.writeBytes("HELP/second.html", "<html><body><p>二頁目</p></body></html>");
    }

    void pressHelpCommand() {
        // The command bar shows one set of buttons at a time; set 0 is shown first so the click
        // lands on a visible Help button, as a user's would.
        inside(table).commandBar()->showSet(0);
        QTest::mouseClick(inside(table).commandButton(Command::Help), Qt::LeftButton);
    }

    // Counts the top-level HelpWindows; each cast's bool adds 0 or 1, so a second window opened by
    // a repeated request would raise the count.
    int helpWindowCount() const {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<HelpWindow*>(widget) != nullptr;
        return count;
    }

    TableWindow& table;
};

TEST_F(Help, TheHelpCommandShowsTheDocument) {
    writeHelp();
    pressHelpCommand();
    HelpWindow* help = table.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Vellorin ヘルプ");
    EXPECT_TRUE(help->browser->source().toLocalFile().endsWith("HELP/index.html"));
    EXPECT_TRUE(help->browser->toPlainText().contains("目次"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(Help, BackForwardAndContentsFollowTheLinks) {
    writeHelp();
    pressHelpCommand();
    HelpWindow* help = table.helpWindow();
    ASSERT_NE(help, nullptr);
    // Nothing was visited before the first page, so there is no history to go back to.
    EXPECT_FALSE(help->backButton->isEnabled());
    // The relative name resolves against the current source, HELP/index.html, and so reaches the
    // second page.
    help->browser->setSource(QUrl("second.html"));
    EXPECT_TRUE(help->browser->toPlainText().contains("二頁目"));
    ASSERT_TRUE(help->backButton->isEnabled());
    help->backButton->click();
    EXPECT_TRUE(help->browser->toPlainText().contains("目次"));
    ASSERT_TRUE(help->forwardButton->isEnabled());
    help->forwardButton->click();
    EXPECT_TRUE(help->browser->toPlainText().contains("二頁目"));
    help->homeButton->click();
    EXPECT_TRUE(help->browser->toPlainText().contains("目次"));
}

TEST_F(Help, F1AnywhereInTheTableWindowOpensTheHelp) {
    writeHelp();
    table.show();
    table.activateWindow();
    // Without an active window there is no focus widget for the key to reach.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    // Even while the rename box holds the focus.
    inside(table).renameBox()->show();
    inside(table).renameBox()->setFocus();
    // The key goes to whatever holds the focus, so the shortcut must work from a child that could
    // otherwise take the key itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_NE(table.helpWindow(), nullptr);
    EXPECT_TRUE(table.helpWindow()->browser->toPlainText().contains("目次"));
}

TEST_F(Help, EscapeFromThePageClosesTheWindow) {
    writeHelp();
    pressHelpCommand();
    HelpWindow* help = table.helpWindow();
    ASSERT_NE(help, nullptr);
    QTest::keyClick(help->browser, Qt::Key_Escape);
    // The close ends in a deferred deletion, which runs only when posted DeferredDelete events are
    // sent; only after that does helpWindow() read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(table.helpWindow(), nullptr);
}

TEST_F(Help, ASecondCallBringsTheOpenWindowForward) {
    writeHelp();
    pressHelpCommand();
    HelpWindow* first = table.helpWindow();
    ASSERT_NE(first, nullptr);
    first->showMinimized();
    // Help is asked for both directly and through the button; neither may make a second window,
    // and either one restores the minimised window.
    table.openHelp();
    pressHelpCommand();
    EXPECT_EQ(table.helpWindow(), first);
    EXPECT_EQ(helpWindowCount(), 1);
    EXPECT_FALSE(first->isMinimized());
}

// Placed as every tool window is: without a casting on the table, over the table's middle
// as far as the screen leaves room, wholly on the screen.
TEST_F(Help, TheHelpWindowOpensOverTheTablesMiddleOnTheScreen) {
    writeHelp();
    table.move(100, 50);
    pressHelpCommand();
    HelpWindow* help = table.helpWindow();
    ASSERT_NE(help, nullptr);
    const QRect screen = table.screen()->availableGeometry();
    const QRect frame = help->frameGeometry();
    EXPECT_TRUE(screen.contains(frame));
    // This is the frame's top-left that would put the frame's centre on the centre of the table's
    // frame.
    const QPoint centred =
        table.frameGeometry().center() - QPoint(frame.width(), frame.height()) / 2;
    // QRect::right() is left() + width() - 1, hence the + 1: on a screen from 0 to 1919, a
    // 600-wide frame may start at most at 1320. The 2-pixel tolerance allows for rounding in the
    // centring.
    EXPECT_NEAR(frame.left(),
                std::clamp(centred.x(), screen.left(), screen.right() + 1 - frame.width()), 2);
    EXPECT_NEAR(frame.top(),
                std::clamp(centred.y(), screen.top(), screen.bottom() + 1 - frame.height()), 2);
}

// The message box holds the mouse: the button never sees its release.
TEST_F(Help, AMissingDocumentGivesAMessageAndLeavesTheButtonRaised) {
    // No help pages are written, so the document is missing.
    pressHelpCommand();
    EXPECT_EQ(table.helpWindow(), nullptr);
    EXPECT_EQ(helpWindowCount(), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("index.html")) << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].contains("見つかりません"));

    messages.shown.clear();
    LabelButton* help = inside(table).commandButton(Command::Help);
    // A second press after the messages are cleared must show the message again, not only on the
    // first request.
    QTest::mousePress(help, Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(help->bevel()->look, BevelLook::Raised);
    EXPECT_FALSE(help->showsSelectedLook());
}

TEST(OperationsHelpPage, ListsEveryOperationWithItsDescription) {
    const QString page = operationsHelpPage();
    for (int code = 0; code < operationCodeCount; ++code) {
        const OperationInfo& operation = operationTable()[code];
        // The page lists each name without its first four characters, trimmed and HTML-escaped as
        // the page escapes its text; each failure names the code.
        EXPECT_TRUE(page.contains(operation.name.mid(4).trimmed().toHtmlEscaped())) << code;
        for (const QString& line : operation.descriptionLines)
            EXPECT_TRUE(page.contains(line.toHtmlEscaped())) << code;
        EXPECT_TRUE(page.contains(QString("<td class=\"code\">%1</td>").arg(code))) << code;
    }
    // There must be one row per code and no more; a duplicate or extra row would raise this count.
    EXPECT_EQ(page.count("<tr><td class=\"code\">"), operationCodeCount);
}

} // namespace
} // namespace vellorin
