/*
 * Drives the loaded table window with mouse, wheel and keyboard. It checks the layout and the two
 * paging bars, in-place renaming, and the version and result-list windows. It also checks the
 * settings and history written on close, and that labels never render markup. BarColumns is
 * checked on its own first. The fixture adds a helper that lists which of the 50 casting buttons
 * are visible, and one that finds a shown VersionWindow among the top-level widgets. Each test
 * sets the program fields it depends on before calling load() and then works on the window load()
 * returns.
 */
#include "OpenTable.h"
#include "datafiles/SettingsFile.h"
#include "engine/CastingEngine.h"
#include "platform/ProgramFolder.h"
#include "results/ResultListWindow.h"
#include "shell/BarColumns.h"
#include "shell/VersionWindow.h"
#include "support/OpenedUrls.h"
#include "support/OwnFileSystem.h"
#include "support/QtPrinters.h"
#include "support/TableInspection.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"
#include "widgets/RenameBox.h"
#include "widgets/TableLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace vellorin {
namespace {

using testing::inside;
using testing::OpenTable;

// Column width f and margin m come out of 1024 pixels. The lefts step by f each time, for example
// 256 − 85 = 171.
TEST(BarColumns, SpreadOverTheWidth) {
    const BarColumns columns = barColumns(1024);
    EXPECT_EQ(columns.f, 171);
    EXPECT_EQ(columns.m, 86) << "85.5 rounds to the even 86";
    const int lefts[] = {85, 256, 427, 598, 769};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(columns.left(k), lefts[k - 1]) << k;
}

class TableWindowTest : public OpenTable {
protected:
    // Visibility is judged relative to the window, so this works whether or not the window is on
    // screen.
    std::vector<int> visibleCastingButtons() const {
        std::vector<int> visible;
        for (int i = 1; i <= 50; ++i)
            if (inside(*window).castingButton(i)->isVisibleTo(window.get()))
                visible.push_back(i);
        return visible;
    }

    // Only a visible VersionWindow counts, so one closed but not yet deleted reads as absent.
    VersionWindow* versionWindow() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* version = qobject_cast<VersionWindow*>(widget);
                version && version->isVisible())
                return version;
        return nullptr;
    }
};

TEST_F(TableWindowTest, ShowsTheStartUpMessageOnTheTableColour) {
    program.settings.tableTitle = "ルーン・キャスティング";
    // Red goes in the lowest byte and blue in the highest: 0x10 + 0x8000 + 0xF00000. The
    // expectation below reads it back as red 0x10, green 0x80, blue 0xF0.
    program.settings.tableBackColour = QString::number(0x10 + 256 * 0x80 + 65536 * 0xF0);
    TableWindow& w = load();

    EXPECT_EQ(w.windowTitle(), "Vellorin") << "no blanks for a screen reader to read";
    EXPECT_EQ(w.size(), QSize(792, 452));
    // The table fills the whole window rectangle, with both bars drawn over it.
    EXPECT_EQ(inside(w).table()->geometry(), w.rect()) << "the table lies under both bars";
    EXPECT_EQ(inside(w).table()->palette().color(QPalette::Window), QColor(0x10, 0x80, 0xF0));
    EXPECT_EQ(inside(*inside(w).table()).startupMessage()->text(), "ルーン・キャスティング");
    EXPECT_TRUE(inside(*inside(w).table()).startupMessage()->isVisible());
    EXPECT_EQ(program.settings.lineDrawMode, "13") << "no draw mode set: the line colour";
}

TEST_F(TableWindowTest, RightClicksPageTheCastingBarAndWrapAround) {
    TableWindow& w = load();
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{1, 2, 3, 4, 5}));
    // A right click on the bar's own surface at (2,2), clear of any button, turns one page
    // forward.
    QTest::mousePress(inside(w).castingBar(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{6, 7, 8, 9, 10}));
    // Nine more clicks make ten in all over ten pages, which comes back to the first page.
    for (int click = 1; click < 10; ++click)
        QTest::mousePress(inside(w).castingBar(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(inside(w).castingButton(3)->text(), "占3");
}

// The bar says which page it shows; its buttons turn the pages either way, round the ends,
// and the page follows every other way of turning it.
TEST_F(TableWindowTest, TheCastingBarShowsItsPageAndItsButtonsTurnIt) {
    TableWindow& w = load();
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "1/10");
    EXPECT_TRUE(inside(w).castingBarPageReadout()->isVisible());
    QTest::mouseClick(inside(w).nextPageButton(), Qt::LeftButton);
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "2/10");
    // From page 2, one click goes back to page 1 and the second wraps to page 10.
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(inside(w).previousPageButton(), Qt::LeftButton);
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{46, 47, 48, 49, 50}));
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "10/10");
    QTest::mousePress(inside(w).castingBar(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "1/10");
    // Beyond the fifth column, clear of the casting buttons, whatever the width.
    for (int width : {792, 1920}) {
        w.resize(width, 500);
        EXPECT_GT(inside(w).previousPageButton()->x(),
                  inside(w).castingButton(5)->geometry().right() + 2)
            << width;
        EXPECT_LE(inside(w).nextPageButton()->geometry().right(), width) << width;
    }
}

TEST_F(TableWindowTest, ThePageButtonsAnswerTheKeyboardAndAreNamedForScreenReaders) {
    TableWindow& w = load();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    inside(w).previousPageButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), inside(w).nextPageButton())
        << "the arrow goes from one to the other";
    // Space, Return and Enter each press a page button: forward twice to 3, then back to 2.
    QTest::keyClick(inside(w).nextPageButton(), Qt::Key_Space);
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "2/10");
    QTest::keyClick(inside(w).nextPageButton(), Qt::Key_Return);
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "3/10");
    QTest::keyClick(inside(w).previousPageButton(), Qt::Key_Enter);
    EXPECT_EQ(inside(w).castingBarPageReadout()->text(), "2/10");
    for (auto [button, name] : {std::pair{inside(w).previousPageButton(), "前のページ"},
                                std::pair{inside(w).nextPageButton(), "次のページ"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    EXPECT_EQ(inside(w).castingBarPageReadout()->accessibleName(),
              "キャスティングバー 2/10 ページ");
}

// A right click meant for the bar that lands on a casting offers the rename and the next
// page instead of opening the name for editing.
TEST_F(TableWindowTest, ARightClickOnACastingOffersItsRenameAndTheNextPage) {
    TableWindow& w = load();
    QTest::mousePress(inside(w).castingButton(2), Qt::RightButton);
    EXPECT_FALSE(inside(w).renameBox()->isVisibleTo(&w));
    ASSERT_TRUE(inside(w).castingButtonMenu()->isVisible());
    QStringList offered;
    for (QAction* action : inside(w).castingButtonMenu()->actions())
        offered << action->text();
    EXPECT_EQ(offered, (QStringList{"名前の変更", "次のページ"}));
    // Action 1 is the next page. Triggering it does not close the menu, so the test hides it.
    inside(w).castingButtonMenu()->actions()[1]->trigger();
    inside(w).castingButtonMenu()->hide();
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{6, 7, 8, 9, 10}));

    // On page 2, casting 7's rename box takes that button's place and starts with its current
    // name.
    QTest::mousePress(inside(w).castingButton(7), Qt::RightButton);
    inside(w).castingButtonMenu()->actions()[0]->trigger();
    ASSERT_TRUE(inside(w).renameBox()->isVisibleTo(&w));
    EXPECT_EQ(inside(w).renameBox()->geometry(), inside(w).castingButton(7)->geometry());
    EXPECT_EQ(inside(w).renameBox()->text(), "占7");
}

TEST_F(TableWindowTest, ClicksOnTheCommandBarShowTheNextSetOfFive) {
    TableWindow& w = load();
    // Indices into commandButtons for the three sets. Set 1 lists index 9 first because the
    // Version command leads it, as checked after the loop.
    const int sets[3][5] = {{0, 1, 2, 3, 4}, {9, 5, 6, 7, 8}, {10, 11, 12, 13, 14}};
    // Four clicks over three sets, so the last turn checks set 0 again after a full wrap.
    for (int click = 0; click <= 3; ++click) {
        for (int index : sets[click % 3])
            EXPECT_TRUE(inside(w).commandButtons()[index]->isVisibleTo(&w))
                << click << " " << index;
        // The first button of the next set stays hidden while this set is shown.
        EXPECT_FALSE(inside(w).commandButtons()[sets[(click + 1) % 3][0]]->isVisibleTo(&w));
        QTest::mouseClick(inside(w).commandBar(), Qt::LeftButton, {}, QPoint(2, 2));
    }
    EXPECT_EQ(inside(w).commandButton(Command::Version)->x(),
              inside(w).commandButton(Command::Exit)->x())
        << "バージョン情報 leads the second set";
}

// The buttons follow the window's width, so that all five columns stay in reach.
TEST_F(TableWindowTest, TheBarColumnsSpreadOverTheWindow) {
    TableWindow& w = load();
    // At each width, the fifth casting and fifth command buttons both start at barColumns' fifth
    // left, and the casting button fits inside the window.
    for (int width : {900, 1024, 1600}) {
        w.resize(width, 500);
        const BarColumns columns = barColumns(width);
        EXPECT_EQ(inside(w).castingButton(5)->x(), columns.left(5)) << width;
        EXPECT_LE(inside(w).castingButton(5)->geometry().right(), width) << width;
        EXPECT_EQ(inside(w).commandButton(Command::Help)->x(), columns.left(5)) << width;
    }
}

TEST_F(TableWindowTest, RenamingInPlaceChangesOnlyANewNameAndEscapeCancels) {
    TableWindow& w = load();
    openRenameBox(2);
    ASSERT_TRUE(inside(w).renameBox()->isVisibleTo(&w));
    EXPECT_EQ(inside(w).renameBox()->geometry(), inside(w).castingButton(2)->geometry());
    EXPECT_EQ(inside(w).renameBox()->text(), "占2");
    // Return with the name unchanged closes the box without marking the names as changed.
    QTest::keyClick(inside(w).renameBox(), Qt::Key_Return);
    EXPECT_FALSE(program.castingNamesChanged);
    EXPECT_FALSE(inside(w).renameBox()->isVisibleTo(&w));

    openRenameBox(2);
    inside(w).renameBox()->setText("捨てる名前");
    // Escape discards the typed name and leaves the button as it was.
    QTest::keyClick(inside(w).renameBox(), Qt::Key_Escape);
    EXPECT_FALSE(inside(w).renameBox()->isVisibleTo(&w));
    EXPECT_EQ(inside(w).castingButton(2)->text(), "占2");

    openRenameBox(2);
    inside(w).renameBox()->setText("新しい名前");
    // Only a different name is stored in castingNames and sets castingNamesChanged.
    QTest::keyClick(inside(w).renameBox(), Qt::Key_Return);
    EXPECT_TRUE(program.castingNamesChanged);
    EXPECT_EQ(program.settings.castingNames[2], "新しい名前");
    EXPECT_EQ(inside(w).castingButton(2)->text(), "新しい名前");
}

// A message box holds the mouse, so the command's button never sees its release.
TEST_F(TableWindowTest, CastingCommandsAskForACastingFirstAndTheirButtonsComeBackUp) {
    TableWindow& w = load();
    // Turns the command bar to the next set, where the two casting commands are pressed.
    QTest::mouseClick(inside(w).commandBar(), Qt::LeftButton, {}, QPoint(2, 2));
    for (Command command : {Command::CastingSettings, Command::OperationEditor}) {
        messages.shown.clear();
        // Press only, with no release: the button must come back up even though the message box
        // took the mouse.
        QTest::mousePress(inside(w).commandButton(command), Qt::LeftButton);
        EXPECT_EQ(messages.shown, QStringList{"キャスティングを先に読み込んで下さい。"});
        EXPECT_EQ(inside(w).commandButton(command)->bevel()->look, BevelLook::Raised);
    }
    QTest::mouseClick(inside(w).commandBar(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mousePress(inside(w).commandButton(Command::FirstDeck), Qt::LeftButton);
    // The list was cleared before the last loop pass, so 2 means one message from OperationEditor
    // plus one from FirstDeck.
    ASSERT_EQ(messages.shown.size(), 2) << "deck 1 has no card backs here";
    EXPECT_EQ(inside(w).commandButton(Command::FirstDeck)->bevel()->look, BevelLook::Raised);
}

// However small the user makes the window, the bars' buttons stand apart and the shipped
// castings' table still fits.
TEST_F(TableWindowTest, AtItsLeastSizeTheBarsButtonsStandApart) {
    TableWindow& w = load();
    // The window refuses to shrink below 792×452.
    w.resize(100, 100);
    EXPECT_GE(w.width(), 792);
    EXPECT_GE(w.height(), 452);
    for (int set = 0; set < 3; ++set) {
        inside(w).commandBar()->showSet(set);
        std::vector<QRect> shown;
        for (LabelButton* button : inside(w).commandButtons())
            if (button->isVisibleTo(&w))
                shown.push_back(button->geometry());
        std::sort(shown.begin(), shown.end(),
                  [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        ASSERT_EQ(shown.size(), 5u);
        // Each shown button must start more than one pixel past the previous one's right edge.
        for (std::size_t k = 1; k < shown.size(); ++k)
            EXPECT_GT(shown[k].left(), shown[k - 1].right() + 1) << set << " " << k;
        EXPECT_LE(shown.back().right(), w.width());
    }
    for (int i = 2; i <= 5; ++i)
        EXPECT_GT(inside(w).castingButton(i)->x(),
                  inside(w).castingButton(i - 1)->geometry().right() + 1);
}

// A notch towards the user pages forward as a right click does, away from the user back.
TEST_F(TableWindowTest, TheWheelPagesBothBars) {
    TableWindow& w = load();
    // The wheel delta is in eighths of a degree, so 120 is one notch. Negative, toward the user,
    // pages forward.
    const auto turn = [](QWidget* bar, int degreesEighths) {
        QWheelEvent wheel(QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), QPoint(),
                          QPoint(0, degreesEighths), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(bar, &wheel);
    };
    turn(inside(w).castingBar(), -120);
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{6, 7, 8, 9, 10}));
    // Two half notches add up to one notch back, to page 1, and the full notch then wraps to page
    // 10.
    turn(inside(w).castingBar(), 60);
    turn(inside(w).castingBar(), 60); // half notches of a touchpad add up
    turn(inside(w).castingBar(), 120);
    EXPECT_EQ(visibleCastingButtons(), (std::vector<int>{46, 47, 48, 49, 50}));
    turn(inside(w).commandBar(), -120);
    EXPECT_TRUE(inside(w).commandButton(Command::Version)->isVisibleTo(&w));
}

TEST_F(TableWindowTest, EnterOrEscapeClosesTheVersionWindow) {
    TableWindow& w = load();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        inside(w).commandBar()->showSet(1);
        QTest::mouseClick(inside(w).commandButton(Command::Version), Qt::LeftButton);
        VersionWindow* version = versionWindow();
        ASSERT_NE(version, nullptr);
        QTest::keyClick(version, key);
        // Runs pending deferred deletions so a window closing itself is gone before the lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(versionWindow(), nullptr) << key;
    }
}

TEST_F(TableWindowTest, TheVersionWindowOpensOnceAndKeepsItsCommandSelected) {
    TableWindow& w = load();
    QTest::mouseClick(inside(w).commandBar(), Qt::LeftButton, {}, QPoint(2, 2));
    LabelButton* command = inside(w).commandButton(Command::Version);
    QTest::mouseClick(command, Qt::LeftButton);
    VersionWindow* version = versionWindow();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->windowTitle(), "バージョン情報");
    EXPECT_EQ(version->programName->text(), "Vellorin");
    EXPECT_TRUE(version->programVersion->text().contains(VELLORIN_VERSION));
    EXPECT_EQ(version->dataVersionText->text(), "データファイル バージョン 1.3");
    EXPECT_TRUE(command->showsSelectedLook());
    EXPECT_FALSE(version->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Minimised, then asked for again: the same instance must come back restored.
    version->showMinimized();
    QTest::mouseClick(command, Qt::LeftButton);
    EXPECT_EQ(versionWindow(), version) << "brought back, not opened again";
    EXPECT_FALSE(version->isMinimized());

    QTest::mouseClick(version->closeButton, Qt::LeftButton);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(versionWindow(), nullptr);
    EXPECT_FALSE(command->showsSelectedLook());
}

TEST_F(TableWindowTest, TheVersionWindowNamesTheDataFolderAndShowsItInTheFileManager) {
    TableWindow& w = load();
    inside(w).commandBar()->showSet(1);
    QTest::mouseClick(inside(w).commandButton(Command::Version), Qt::LeftButton);
    VersionWindow* version = versionWindow();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->dataFolderText->text(), "データフォルダ\n" + programFolder);
    EXPECT_EQ(version->openFolderButton->text(), "フォルダを開く");

    testing::OpenedUrls fileManager;
    QTest::mouseClick(version->openFolderButton, Qt::LeftButton);
    // The check expects exactly one URL: the absolute program folder as a local file URL.
    EXPECT_EQ(fileManager.opened, QList{QUrl::fromLocalFile(QDir(programFolder).absolutePath())});
    EXPECT_EQ(versionWindow(), version) << "the window stays open";
}

TEST_F(TableWindowTest, TheResultListOpensOnceAndKeepsItsCommandSelected) {
    TableWindow& w = load();
    LabelButton* command = inside(w).commandButton(Command::ResultList);
    QTest::mouseClick(command, Qt::LeftButton);
    ResultListWindow* list = w.resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "結果一覧表示");
    EXPECT_TRUE(command->showsSelectedLook());
    EXPECT_FALSE(list->windowFlags() & Qt::WindowMaximizeButtonHint);
    list->showMinimized();
    // Calls the window directly rather than the button, and must still reuse the minimised list.
    w.showResultList();
    EXPECT_EQ(w.resultList(), list) << "brought back, not opened again";
    EXPECT_FALSE(list->isMinimized());
    QTest::mouseClick(list->closeButton, Qt::LeftButton);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.resultList(), nullptr);
    EXPECT_FALSE(command->showsSelectedLook());
}

TEST_F(TableWindowTest, ASavedWindowLargerThanTheScreenOpensMaximised) {
    program.settings.keepWindowSize = 1;
    // Saved sizes are in units 15 times a pixel, so this width is 100000 pixels, larger than any
    // screen.
    program.settings.windowWidth = 100000 * 15;
    program.settings.windowHeight = 600 * 15;
    TableWindow& w = load();
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST_F(TableWindowTest, ClosingKeepsThePlaceOnlyWhenAskedTo) {
    load().close();
    // With keepWindowSize off, closing writes no settings file at all.
    EXPECT_TRUE(folder.readBytes("DATA/Rune.DAT").isEmpty()) << "nothing kept, nothing written";

    program.settings.keepWindowSize = 1;
    TableWindow& w = load();
    // A negative left edge is saved as 0. The other values are saved at 15 times their pixel size;
    // for example, a height of 452 becomes 6780.
    w.move(-20, 40);
    w.close();
    SettingsRecord saved;
    ASSERT_TRUE(loadSettings(saved));
    EXPECT_EQ(saved.windowLeft, 0) << "a place left of the screen is kept as 0";
    EXPECT_EQ(saved.windowTop, w.geometry().y() * 15);
    EXPECT_EQ(saved.windowWidth, w.geometry().width() * 15);
    EXPECT_EQ(saved.windowHeight, w.geometry().height() * 15);
    EXPECT_EQ(saved.windowState, 0);
}

// Started and closed again and again, the window comes back where it was.
TEST_F(TableWindowTest, TheKeptPlaceGivesBackTheSameWindow) {
    program.settings.keepWindowSize = 1;
    TableWindow& first = load();
    first.setGeometry(120, 90, 700, 500);
    const QRect place = first.geometry();
    first.close();
    // Each restart reads the settings back from the file, so any drift in saving and restoring
    // would build up over the three starts.
    for (int start = 0; start < 3; ++start) {
        ASSERT_TRUE(loadSettings(program.settings));
        TableWindow& again = load();
        EXPECT_EQ(again.geometry(), place) << "start " << start;
        again.close();
    }
}

TEST_F(TableWindowTest, ClosingWritesTheHistoryWhenItIsKept) {
    program.history.historyRecords[3] = "[newest]";
    program.history.historyNewest = 3;
    // saveHistory is off, so the first log file stays empty.
    load().close();
    EXPECT_TRUE(folder.readBytes("DATA/LOG0.DAT").isEmpty());

    program.settings.saveHistory = 1;
    load().close();
    // The first log file starts with the bracketed data version and then the newest record.
    // Another log file is written as well.
    EXPECT_TRUE(folder.readBytes("DATA/LOG0.DAT").startsWith("[1.3][[newest]]"));
    EXPECT_FALSE(folder.readBytes("DATA/LOG10.DAT").isEmpty());
}

// Maps each file name to its contents, with an unreadable file mapped to an empty array. The
// folder must end with a separator, because names are appended to it directly.
QMap<QString, QByteArray> filesIn(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + name);
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

TEST_F(TableWindowTest, ExitingOnAReadOnlyFolderNamesEveryFileInOneMessageAndEnds) {
    program.settings.keepWindowSize = 1;
    program.settings.saveHistory = 1;
    // Without a folder of its own, a normal close first writes the settings and log files, so the
    // read-only exit has files to leave unchanged.
    if (!testing::ownFileSystemFolder().isEmpty())
        programFolder = testing::ownFileSystemFolder();
    else {
        load().close();
        ASSERT_FALSE(folder.readBytes("DATA/Rune.DAT").isEmpty());
        ASSERT_FALSE(folder.readBytes("DATA/LOG0.DAT").isEmpty());
    }
    // When this returns true, this process skips the checks below.
    if (testing::runAsChildOnOwnFileSystem(folder.path(""), 256, testing::OwnFileSystem::ReadOnly))
        return;
    // A snapshot of every data file, to prove the exit changed none of them.
    const QMap<QString, QByteArray> before = filesIn(programFolder + "DATA/");
    program.history.historyRecords[1] = "[日付][今回]";
    program.history.historyNewest = 1;
    TableWindow& w = load();
    w.show();
    // Both the settings file and the log file fail to write, and both are named in a single
    // message.
    QTest::mousePress(inside(w).commandButton(Command::Exit), Qt::LeftButton);
    settle();

    EXPECT_FALSE(w.isVisible()) << "the program ends all the same";
    EXPECT_EQ(filesIn(programFolder + "DATA/"), before);
    ASSERT_EQ(messages.shown.size(), 1) << messages.shown.join("\n").toStdString();
    EXPECT_TRUE(messages.shown[0].startsWith("ファイル書込みエラー\r\n" + programFolder +
                                             "DATA/Rune.DAT\r\nERROR CODE = 30"));
    EXPECT_TRUE(messages.shown[0].contains(programFolder + "DATA/LOG0.DAT\r\n"))
        << "the newest record's file";
}

// Labels, names and captions come from files: a label "<img src=x>" shown as markup would
// draw a picture file over the table.
TEST_F(TableWindowTest, EveryLabelShowsItsTextAsTextNeverAsMarkup) {
    // Markup in a casting name must appear as the literal characters on its button.
    program.settings.castingNames[1] = "<b>太字</b>";
    TableWindow& w = load();
    for (const QLabel* label : w.findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    EXPECT_EQ(inside(w).castingButton(1)->text(), "<b>太字</b>");
}

TEST_F(TableWindowTest, RightClicksOnTheTableStartTheCastingAndAdvanceItsPause) {
    saveCasting(1, {Operation::Pause, Operation::ShowMessage});
    TableWindow& w = load();
    // A right click with no casting loaded starts nothing.
    QTest::mousePress(inside(w).table(), Qt::RightButton, {}, QPoint(400, 200));
    settle();
    EXPECT_EQ(inside(w).startButton()->text(), "") << "no casting, nothing to start";

    QTest::mousePress(inside(w).castingButton(1), Qt::LeftButton);
    settle();
    EXPECT_EQ(inside(w).startButton()->text(), "スタート");
    EXPECT_TRUE(inside(w).castingButton(1)->showsSelectedLook());
    // With casting 1 loaded, a right click starts the run, and the next one goes on from the pause
    // to the message.
    QTest::mousePress(inside(w).table(), Qt::RightButton, {}, QPoint(400, 200));
    settle();
    EXPECT_EQ(inside(w).startButton()->text(), "次へ");
    EXPECT_FALSE(inside(*inside(w).table()).castingMessage()->isVisible());
    QTest::mousePress(inside(w).table(), Qt::RightButton, {}, QPoint(400, 200));
    settle();
    EXPECT_TRUE(inside(*inside(w).table()).castingMessage()->isVisible());
    EXPECT_EQ(inside(w).startButton()->text(), "");
}

TEST_F(TableWindowTest, TheStartButtonStartsTheSequence) {
    saveCasting(1, {Operation::Pause, Operation::Pause});
    TableWindow& w = load();
    QTest::mousePress(inside(w).castingButton(1), Qt::LeftButton);
    settle();
    // Starting the casting turns the button into the next button, left raised while the first
    // pause waits.
    QTest::mousePress(inside(w).startButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(inside(w).startButton()->text(), "次へ");
    EXPECT_FALSE(inside(w).startButton()->showsSelectedLook()) << "the implicit clear gave it back";
    EXPECT_EQ(inside(w).startButton()->bevel()->look, BevelLook::Raised)
        << "the operation waits with the button up";
}

} // namespace
} // namespace vellorin
