#include "shell/help/HelpWindow.h"

#include "engine/OperationTable.h"
#include "shell/MAIN_P.h"
#include "shell/help/OperationsHelpPage.h"
#include "startup/ProgramState.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "table/LabelButton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A main window over a scratch program folder, with or without a help document.
class Help : public ::testing::Test {
protected:
    Help() {
        program() = ProgramState{};
        window.load();
        // Whatever the empty folder made the window say while loading.
        messages.shown.clear();
    }
    ~Help() override {
        delete openHelpWindow();
        program() = ProgramState{};
    }

    void writeHelp() const {
        QDir().mkpath(folder.path("HELP"));
        folder.writeBytes("HELP/index.html",
                          "<html><body><h1>目次</h1><a href=\"second.html\">次</a></body></html>");
        folder.writeBytes("HELP/second.html", "<html><body><p>二頁目</p></body></html>");
    }

    void pressHelpCommand() {
        window.showCommandSet(0);
        QTest::mouseClick(window.Label2[4], Qt::LeftButton);
    }

    int helpWindowCount() const {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<HelpWindow*>(widget) != nullptr;
        return count;
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    MAIN_P window;
};

TEST_F(Help, TheHelpCommandShowsTheDocument) {
    writeHelp();
    pressHelpCommand();
    HelpWindow* help = openHelpWindow();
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
    HelpWindow* help = openHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->backButton->isEnabled());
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

TEST_F(Help, F1AnywhereInTheMainWindowOpensTheHelp) {
    writeHelp();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Even while the rename box holds the focus.
    window.Text1->show();
    window.Text1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_NE(openHelpWindow(), nullptr);
    EXPECT_TRUE(openHelpWindow()->browser->toPlainText().contains("目次"));
}

TEST_F(Help, ASecondCallBringsTheOpenWindowForward) {
    writeHelp();
    pressHelpCommand();
    HelpWindow* first = openHelpWindow();
    ASSERT_NE(first, nullptr);
    first->showMinimized();
    OPEN_HELP(&window);
    pressHelpCommand();
    EXPECT_EQ(openHelpWindow(), first);
    EXPECT_EQ(helpWindowCount(), 1);
    EXPECT_FALSE(first->isMinimized());
}

TEST_F(Help, AMissingDocumentGivesAMessageAndNoWindow) {
    pressHelpCommand();
    EXPECT_EQ(openHelpWindow(), nullptr);
    EXPECT_EQ(helpWindowCount(), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("index.html")) << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].contains("見つかりません"));
}

TEST(OperationsHelpPage, ListsEveryOperationWithItsDescription) {
    const QString page = operationsHelpPage();
    for (int code = 0; code < operationCodeCount; ++code) {
        const OperationInfo& operation = operationTable()[code];
        EXPECT_TRUE(page.contains(operation.name.mid(4).trimmed().toHtmlEscaped())) << code;
        for (const QString& line : operation.descriptionLines)
            EXPECT_TRUE(page.contains(line.toHtmlEscaped())) << code;
        EXPECT_TRUE(page.contains(QString("<td class=\"code\">%1</td>").arg(code))) << code;
    }
    EXPECT_EQ(page.count("<tr><td class=\"code\">"), operationCodeCount);
}

} // namespace
} // namespace vellorin
