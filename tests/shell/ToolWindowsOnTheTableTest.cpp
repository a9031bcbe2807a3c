/*
 * Tests how the table window's command buttons open the tool windows: each opens once as a dialog
 * of the table window, comes back where it was left after a restart, and handles Esc, F1 and
 * unsaved edits in set ways. Before each test the fixture saves casting 1, loads the window and
 * chooses that casting. open() presses a command button after showing the command set that holds
 * it. shown() and the() find visible tool windows among the table window's children by name. The
 * restart tests call exitProgram, reset the window and load again, so window places must reach
 * disk while windows close or the program exits.
 */
#include "OpenTable.h"
#include "datafiles/WindowPlaces.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingSettingsWindow.h"
#include "editors/OperationEditor.h"
#include "shell/help/HelpWindow.h"
#include "table/TableWidget.h"
#include "widgets/ToolWindow.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::inside;

// The tool windows as the table window opens them, with a casting chosen.
class ToolWindowsOnTheTable : public testing::OpenTable {
protected:
    // The order is needed: the casting is saved before load so the casting bar has button 1, and
    // choosing it needs the loaded window.
    ToolWindowsOnTheTable() {
        saveCasting(1);
        load();
        chooseCasting();
    }
    // helpWindow() is null once the help window has closed, which the Esc test checks, so this
    // delete then does nothing.
    ~ToolWindowsOnTheTable() override { delete window->helpWindow(); }

    void chooseCasting() {
        QTest::mousePress(inside(*window).castingButton(1), Qt::LeftButton);
        settle();
    }
    void open(Command command) {
        // The command's value picks the bar's set, values below 5 on set 0 and the rest on set 1,
        // before the button is pressed.
        inside(*window).commandBar()->showSet(static_cast<int>(command) < 5 ? 0 : 1);
        QTest::mousePress(inside(*window).commandButton(command), Qt::LeftButton);
        // Both press and release are sent, then settle lets the opened window show before the
        // caller looks for it.
        QTest::mouseRelease(inside(*window).commandButton(command), Qt::LeftButton);
        settle();
    }
    // The open tool windows of that name.
    QList<ToolWindow*> shown(const QString& name) const {
        QList<ToolWindow*> windows;
        for (ToolWindow* each : window->findChildren<ToolWindow*>())
            if (each->isVisible() && each->name() == name)
                windows << each;
        return windows;
    }
    ToolWindow* the(const QString& name) const {
        const QList<ToolWindow*> windows = shown(name);
        // Gives null both when no window is open and when several are, so a duplicate fails the
        // caller's ASSERT instead of one being picked.
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    static void pressKey(QWidget* toolWindow, Qt::Key key) {
        toolWindow->activateWindow();
        // Waits until the tool window is active, then sends the key to its focused control when it
        // has one, otherwise to the window itself; an ASSERT here returns only from this helper.
        ASSERT_TRUE(QTest::qWaitForWindowActive(toolWindow));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == toolWindow ? focused : toolWindow, key);
        settle();
    }

    // Each name is the tool window's name() that shown() and the() match, paired with the command
    // that opens it.
    const std::pair<Command, QString> commands[7] = {
        {Command::ResultList, "結果一覧表示"},
        {Command::CastingDescription, "キャスティング説明"},
        {Command::BasicSettings, "基本設定"},
        {Command::CardEditor, "カード設定"},
        {Command::CastingSettings, "キャスティング設定"},
        {Command::OperationEditor, "操作設定"},
        {Command::Version, "バージョン情報"},
    };
};

TEST_F(ToolWindowsOnTheTable, EachOpensOnceAsAWindowOfTheTableWithItsCommandMarkedWhileOpen) {
    for (const auto& [command, name] : commands) {
        SCOPED_TRACE(name.toStdString());
        LabelButton* button = inside(*window).commandButton(command);
        open(command);
        // Opening twice checks that a second press reuses the open window instead of adding one.
        open(command);
        ASSERT_EQ(shown(name).size(), 1);
        ToolWindow* tool = the(name);
        EXPECT_TRUE(button->showsSelectedLook());
        // The window system keeps a dialog above the window it belongs to, and the table
        // window takes the whole screen.
        EXPECT_EQ(tool->windowType(), Qt::Dialog);
        EXPECT_EQ(tool->parentWidget(), window.get());
        ASSERT_TRUE(tool->windowHandle());
        EXPECT_EQ(tool->windowHandle()->transientParent(), window->windowHandle());

        // The QPointer turns null if Esc deletes the window, so the check accepts a window either
        // deleted or hidden.
        QPointer<ToolWindow> closing = tool;
        pressKey(tool, Qt::Key_Escape);
        EXPECT_TRUE(!closing || !closing->isVisible());
        EXPECT_FALSE(button->showsSelectedLook());
    }
}

TEST_F(ToolWindowsOnTheTable, EachOpensWhereItWasLeftAfterARestart) {
    open(Command::ResultList);
    open(Command::BasicSettings);
    ToolWindow* list = the("結果一覧表示");
    ToolWindow* settings = the("基本設定");
    ASSERT_TRUE(list && settings);
    const QSize settingsSize = settings->size();
    list->move(40, 60);
    list->resize(list->width() + 50, 200);
    settings->move(70, 30);
    settings->resize(300, 200);
    // The width is read back after the resize because the list may not take the width asked; only
    // its height is expected to come back as the user set it.
    const int listWidth = list->width();
    // Closing the list writes its place now, while the settings window stays open until
    // exitProgram writes its place.
    list->close();
    settle();
    ASSERT_TRUE(loadWindowPlaces().contains("結果一覧表示")) << "kept as the window closes";

    // exitProgram runs before reset so the places of still-open windows are kept; load then builds
    // a new table window that reads them back.
    window->exitProgram();
    window.reset();
    settle();
    load();
    open(Command::ResultList);
    open(Command::BasicSettings);
    list = the("結果一覧表示");
    settings = the("基本設定");
    ASSERT_TRUE(list && settings);
    EXPECT_EQ(list->pos(), QPoint(40, 60));
    EXPECT_EQ(list->size(), QSize(listWidth, 200)) << "its height is the user's, its width fixed";
    EXPECT_EQ(settings->pos(), QPoint(70, 30)) << "kept as the program ended";
    EXPECT_EQ(settings->size(), settingsSize) << "a window of fixed size keeps it";
}

// The help and the version window follow the base too: Esc closes them, and they open where
// they were left, the help at the size the user gave it.
TEST_F(ToolWindowsOnTheTable, TheHelpAndTheVersionWindowCloseByEscAndOpenWhereTheyWereLeft) {
    // A help page in the scratch program folder gives openHelp something to show.
    QDir().mkpath(folder.path("HELP"));
    folder.writeBytes("HELP/index.html", "<html><body><h1>目次</h1></body></html>");
    const QString helpName = "Vellorin ヘルプ";
    window->openHelp();
    open(Command::Version);
    ToolWindow* help = the(helpName);
    ToolWindow* version = the("バージョン情報");
    ASSERT_TRUE(help && version);
    EXPECT_EQ(help, window->helpWindow());
    EXPECT_EQ(help->parentWidget(), window.get());
    help->move(30, 40);
    help->resize(500, 300);
    version->move(60, 20);
    pressKey(help, Qt::Key_Escape);
    pressKey(version, Qt::Key_Escape);
    EXPECT_TRUE(shown(helpName).isEmpty());
    EXPECT_TRUE(shown("バージョン情報").isEmpty());
    // Esc leaves no help window behind, so the next openHelp builds a new one from the kept place
    // and size.
    EXPECT_EQ(window->helpWindow(), nullptr);

    window->exitProgram();
    window.reset();
    settle();
    load();
    window->openHelp();
    open(Command::Version);
    help = the(helpName);
    version = the("バージョン情報");
    ASSERT_TRUE(help && version);
    EXPECT_EQ(help->pos(), QPoint(30, 40));
    EXPECT_EQ(help->size(), QSize(500, 300));
    EXPECT_EQ(version->pos(), QPoint(60, 20));
}

// A spread at the right end of the table leaves room beside it.
TEST_F(ToolWindowsOnTheTable, TheCastingSettingsOpenOffTheMiddleOfTheSpread) {
    saveCasting(1, {}, [](Casting& casting) {
        // The three positions sit at x 710, 740 and 770 with y 200, near the table's right end,
        // which leaves room for the settings window beside them.
        for (int i = 1; i <= 3; ++i)
            casting.position(i).centre = QPoint(680 + 30 * i, 200);
    });
    chooseCasting();
    open(Command::CastingSettings);
    ToolWindow* settings = the("キャスティング設定");
    ASSERT_TRUE(settings);
    const QRect spread = inside(*window).table()->spreadBounds();
    ASSERT_FALSE(spread.isEmpty());
    // The spread's centre is mapped to global coordinates because frameGeometry is in screen
    // coordinates.
    EXPECT_FALSE(
        settings->frameGeometry().contains(inside(*window).table()->mapToGlobal(spread.center())));
}

// The question names the window and the casting, with the window in front; after キャンセル
// the window stays open in front, and quitting asks each window once.
TEST_F(ToolWindowsOnTheTable, UnsavedEditsAreAskedAboutByWindowAndCasting) {
    open(Command::OperationEditor);
    open(Command::CastingDescription);
    auto* operations = static_cast<OperationEditor*>(the("操作設定"));
    auto* description = static_cast<CastingDescriptionWindow*>(the("キャスティング説明"));
    ASSERT_TRUE(operations && description);
    operations->messageBox->setPlainText("新しいメッセージ");
    description->textBoxes[0]->setPlainText("新しい説明");
    // The question joins the window name and the casting label with a full-width space and ends
    // its first line with CR LF.
    const QString operationsQuestion = "操作設定　[1] 占1\r\n変更を保存しますか？";
    const QString descriptionQuestion = "キャスティング説明　[1] 占1\r\n変更を保存しますか？";

    // saveChoices answers the scripted questions in order; Cancel keeps the operations editor open
    // and its command still marked.
    messages.saveChoices = {SaveChoice::Cancel};
    pressKey(operations, Qt::Key_Escape);
    EXPECT_EQ(messages.shown, QStringList{operationsQuestion});
    EXPECT_TRUE(operations->isVisible());
    EXPECT_TRUE(inside(*window).commandButton(Command::OperationEditor)->showsSelectedLook());

    // Choosing another casting asks from behind the description window.
    description->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(description));
    settle();
    ASSERT_EQ(QApplication::activeWindow(), description);
    messages.shown.clear();
    messages.saveChoices = {SaveChoice::Cancel};
    // It returns false and asks only about the operations editor although the description is
    // edited too, so the first Cancel ends the asking.
    EXPECT_FALSE(window->closeCastingEditors());
    settle();
    EXPECT_EQ(messages.shown, QStringList{operationsQuestion});
    EXPECT_EQ(QApplication::activeWindow(), operations) << "the window asked about is in front";

    messages.shown.clear();
    // One Discard answers each edited window, and the questions come in the order operations
    // editor, then description.
    messages.saveChoices = {SaveChoice::Discard, SaveChoice::Discard};
    window->exitProgram();
    EXPECT_EQ(messages.shown, (QStringList{operationsQuestion, descriptionQuestion}));
}

TEST_F(ToolWindowsOnTheTable, F1OpensTheHelpAtTheWindowsOwnSection) {
    QDir().mkpath(folder.path("HELP"));
    folder.writeBytes("HELP/index.html", "<html><body><h1>目次</h1></body></html>");
    folder.writeBytes("HELP/editors.html",
                      "<html><body><h2 id=\"basic-settings\">基本設定</h2></body></html>");
    open(Command::BasicSettings);
    pressKey(the("基本設定"), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    // The browser's source shows where F1 went: editors.html at the basic-settings anchor that the
    // page defines.
    const QUrl page = window->helpWindow()->browser->source();
    EXPECT_TRUE(page.path().endsWith("HELP/editors.html"));
    EXPECT_EQ(page.fragment(), "basic-settings");
    EXPECT_EQ(window->helpWindow()->parentWidget(), window.get()) << "it outlives the window";
    EXPECT_EQ(window->helpWindow()->windowType(), Qt::Dialog) << "and stays above the table";
}

} // namespace
} // namespace vellorin
