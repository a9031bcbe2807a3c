/*
 * Tests the basic settings window as the table window's command opens it: copying one casting onto
 * the casting being edited, opening once and reopening on the first page, colours shown at once,
 * what 保存 gives the windows and the bar, and a bar rename reaching the open window. The fixture
 * builds on OpenTable, which supplies the table window, program data, scripted messages and
 * scratch folder; openSettings clicks the command and returns the window it opened, and
 * closeSettings closes it and finishes its deletion before the test goes on.
 */
#include "OpenTable.h"
#include "datafiles/SettingsFile.h"
#include "editors/BasicSettingsWindow.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingListWindow.h"
#include "editors/OperationEditor.h"
#include "editors/OperationEntries.h"
#include "results/ResultListWindow.h"
#include "support/QtPrinters.h"
#include "support/TableInspection.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"
#include "widgets/TableLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

namespace vellorin {
namespace {

using testing::inside;

// The basic settings window as the table window's command opens it.
class BasicSettingsOnTheTable : public testing::OpenTable {
protected:
    BasicSettingsOnTheTable() {
        // Both bar settings are set before load(), so the table is built with them.
        program.settings.barButtonBackStyle = "1";
        program.settings.barButtonBackColour = "0";
        load();
    }

    BasicSettingsWindow& openSettings() {
        // The command lives in set 1 of the command bar, so that set is shown before the click.
        if (inside(*window).commandBar()->shownSet() != 1)
            inside(*window).commandBar()->showSet(1);
        QTest::mouseClick(command(), Qt::LeftButton);
        BasicSettingsWindow* settings = window->basicSettings();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    LabelButton* command() const { return inside(*window).commandButton(Command::BasicSettings); }
    static void press(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The row is scrolled into view first, because a click at its rectangle's centre lands only on
    // a visible row.
    static void choose(QListWidget* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void closeSettings(BasicSettingsWindow& settings) {
        press(settings.closeButton);
        settle();
        // Delivers deferred deletes now, so the closed window is gone before the test checks
        // basicSettings().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A copy onto the casting being edited reaches its editors, so that a later save keeps it;
// edits typed before it are the user's to keep or drop.
TEST_F(BasicSettingsOnTheTable, ACopyOntoTheCastingBeingEditedReachesItsEditors) {
    // Casting 3 starts with Pause and its own description, and casting 5 with EndCasting and
    // another.
    saveCasting(3, {Operation::Pause},
                [](Casting& casting) { casting.description1 = QStringLiteral("三の説明"); });
    saveCasting(5, {Operation::EndCasting},
                [](Casting& casting) { casting.description1 = QStringLiteral("五の説明"); });
    // Pressing casting 3's button makes it the casting being edited, so the copy below lands on an
    // open editor.
    QTest::mousePress(inside(*window).castingButton(3), Qt::LeftButton);
    settle();
    window->showCastingDescription();
    CastingDescriptionWindow* description = window->castingDescription();
    ASSERT_NE(description, nullptr);
    BasicSettingsWindow& settings = openSettings();
    // The lists count from 0: index 4 is casting 5 and index 2 is casting 3.
    const auto copyFiveOntoThree = [&] {
        settings.copySourceList->setCurrentIndex(4);
        settings.copyTargetList->setCurrentIndex(2);
        press(settings.copyButton);
    };
    // A single Yes confirms the copy; with no pending edit no second question comes.
    messages.answers = {true};
    copyFiveOntoThree();
    EXPECT_EQ(description->textBoxes[0]->toPlainText(), "五の説明") << "nothing was pending";

    window->openOperationEditor();
    OperationEditor* editor = window->findChild<OperationEditor*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->sequenceList->count(), 1);
    EXPECT_EQ(operationOfEntry(*editor->sequenceList->item(0)), Operation::EndCasting);
    editor->messageShownBox->click();
    // The save writes what the editor now holds, so the file keeps the copied EndCasting and
    // description.
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    const Casting saved = loadCasting(3, program.settings, {800, 480}).casting;
    EXPECT_EQ(saved.operations, std::vector<Operation>{Operation::EndCasting});
    EXPECT_EQ(saved.description1, "五の説明");

    const QString question = "[3] 占5\r\n"
                             "このキャスティングのファイルが基本設定で置き換えられました。\r\n"
                             "編集中の変更を破棄して、ファイルから読み込み直しますか？";
    // With typed text pending, a second question is asked: No keeps the text and Yes rereads the
    // copied file.
    for (bool reread : {false, true}) {
        description->textBoxes[0]->setPlainText(QStringLiteral("書きかけ"));
        messages.shown.clear();
        messages.answers = {true, reread};
        copyFiveOntoThree();
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_EQ(messages.shown[1], question);
        EXPECT_EQ(description->textBoxes[0]->toPlainText(), reread ? "五の説明" : "書きかけ");
    }
}

TEST_F(BasicSettingsOnTheTable, OpensOnceMarksItsCommandAndReopensOnTheFirstPage) {
    BasicSettingsWindow& settings = openSettings();
    EXPECT_TRUE(command()->showsSelectedLook());
    press(settings.registryPageButtons[4]);
    press(settings.slotButtons[3]);
    // Page button 4 and slot 3 give selection 203.
    EXPECT_EQ(settings.registrySelection(), 203);
    settings.showMinimized();
    // Opening while minimised restores the same window, and only one is ever a child of the table
    // window.
    EXPECT_EQ(&openSettings(), &settings) << "brought back, not opened again";
    EXPECT_FALSE(settings.isMinimized());
    EXPECT_EQ(window->findChildren<BasicSettingsWindow*>().size(), 1);

    closeSettings(settings);
    EXPECT_EQ(window->basicSettings(), nullptr);
    EXPECT_FALSE(command()->showsSelectedLook());

    // A window opened after closing starts again on page 0 with nothing selected.
    BasicSettingsWindow& again = openSettings();
    EXPECT_EQ(again.registryPageShown(), 0);
    EXPECT_EQ(again.registrySelection(), 0);
    EXPECT_EQ(again.slotNumbers[0]->text(), "1");
    press(again.lockButton);
    // With no selection on page 1, the lock button leaves slot 3 in its grey.
    EXPECT_EQ(again.slotButtons[3]->palette().color(QPalette::Window), QColor(64, 64, 64))
        << "the actions reach page 1 only through a selection there";
}

// The user sees a colour on the table as soon as it is chosen; it is written by 保存.
TEST_F(BasicSettingsOnTheTable, ColoursShowAtOnceOnTheTableAndTheLists) {
    // A click on the casting bar opens the casting list, and the command opens the result list, so
    // three windows can show the bar colour.
    QTest::mouseClick(inside(*window).castingBar(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(inside(*window).commandButton(Command::ResultList), Qt::LeftButton);
    ASSERT_NE(window->castingList(), nullptr);
    ASSERT_NE(window->resultList(), nullptr);
    BasicSettingsWindow& settings = openSettings();
    press(settings.screenPageButton);
    choose(settings.colourList, 0);
    // The table background takes the colour the moment it is pressed.
    press(settings.paletteBoxes[3 * 12 + 1]); // 0, 128, 0
    EXPECT_EQ(inside(*window).table()->palette().color(QPalette::Window), QColor(0, 128, 0));

    choose(settings.colourList, 26); // 上下バーボタン（　通常時／背景色　）
    press(settings.paletteBoxes[3 * 14 + 1]); // 0, 0, 128
    // The bar-button colour reaches the casting bar, the casting list's name buttons and the
    // result list's close button.
    for (LabelButton* button :
         {inside(*window).castingButton(1), window->castingList()->nameButtons[1],
          window->resultList()->closeButton})
        EXPECT_EQ(button->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(command()->showsSelectedLook()) << "the command keeps its selected look";
    // Nothing has been written to disk yet, because only 保存 writes.
    EXPECT_TRUE(folder.readBytes("DATA/Rune.DAT").isEmpty());
}

TEST_F(BasicSettingsOnTheTable, SaveGivesTheWindowsTheNewFontsAndTheBarTheNewNames) {
    window->castingList();
    BasicSettingsWindow& settings = openSettings();
    press(settings.screenPageButton);
    choose(settings.fontSlotList, 12); // 上バー（　キャスティング名称　）
    // The size before the change, so the check after 保存 can expect one point more.
    const double before = inside(*window).castingButton(1)->font().pointSizeF();
    press(settings.fontSizeUpButton);
    press(settings.parameterPageButton);
    settings.startupMessageBox->setPlainText("ようこそ");
    press(settings.registryPageButton);
    press(settings.slotButtons[2]);
    settings.registryNameBox->setText("二枚引き");
    press(settings.unlockButton);
    EXPECT_EQ(inside(*window).castingButton(2)->text(), "占2") << "not before 保存";

    press(settings.saveButton);
    // After 保存 the bar gets the larger font, the new casting name and the new startup message, and
    // the saved settings file holds them.
    EXPECT_EQ(inside(*window).castingButton(1)->font().pointSizeF(), before + 1);
    EXPECT_EQ(inside(*window).castingButton(2)->text(), "二枚引き");
    EXPECT_EQ(inside(*inside(*window).table()).startupMessage()->text(), "ようこそ")
        << "the empty table shows its new message";
    SettingsRecord saved;
    ASSERT_TRUE(loadSettings(saved));
    EXPECT_EQ(saved.castingNames[2], "二枚引き");
    EXPECT_EQ(saved.fontSizes[12], before + 1);
}

// Renaming on the bar changes the settings' name; the window's working name follows, so
// that its 保存 keeps the rename.
TEST_F(BasicSettingsOnTheTable, ARenameOnTheBarReachesTheOpenWindow) {
    BasicSettingsWindow& settings = openSettings();
    openRenameBox(4);
    inside(*window).renameBox()->setText("四枚引き");
    QTest::keyClick(inside(*window).renameBox(), Qt::Key_Return);
    // A rename of slot 4 shows at once in the open window, which is on that slot's page.
    EXPECT_EQ(settings.slotButtons[4]->text(), "四枚引き");

    press(settings.registryPageButtons[1]);
    openRenameBox(5);
    inside(*window).renameBox()->setText("五枚引き");
    QTest::keyClick(inside(*window).renameBox(), Qt::Key_Return);
    // Slot 5 on the page now shown keeps its own name; the rename still reaches the settings, and
    // 保存 keeps both renames.
    EXPECT_EQ(settings.slotButtons[5]->text(), "占55") << "another page shows";
    press(settings.saveButton);
    EXPECT_EQ(program.settings.castingNames[4], "四枚引き");
    EXPECT_EQ(program.settings.castingNames[5], "五枚引き");
}

} // namespace
} // namespace vellorin
