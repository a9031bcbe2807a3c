/*
 * Tests the operation editor as the table window opens it for the chosen casting. It opens once
 * and is brought back if asked for again, and its 保存 writes the casting file and resets the run on
 * the table to wait for スタート. It asks before replacing a file the program could not read, and its
 * preview stretches a chosen background over the table. The helpers work the table by mouse as a
 * user does, switching the command bar between set 0, which holds the start button, and set 1,
 * which holds the editor command. Castings are written with the OpenTable helper before the button
 * that loads them is pressed.
 */
#include "OpenTable.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "support/FixedClock.h"
#include "support/TableInspection.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace vellorin {
namespace {

using testing::inside;

// The operation editor as the table window opens it for the casting on the table.
class OperationEditorOnTheTable : public testing::OpenTable {
protected:
    // The editor command is in the second set of the command bar, so that set is shown from the
    // start.
    OperationEditorOnTheTable() : table(load()) { inside(table).commandBar()->showSet(1); }

    void chooseCasting(int button) {
        QTest::mousePress(inside(table).castingButton(button), Qt::LeftButton);
        // The press loads the casting; settle lets the events that follow run before the test goes
        // on.
        settle();
    }
    OperationEditor* openEditor() {
        QTest::mouseClick(inside(table).commandButton(Command::OperationEditor), Qt::LeftButton);
        return shownEditor();
    }
    // Returns the visible editor among the table's children, or null when none is shown, as after
    // a close.
    OperationEditor* shownEditor() const {
        for (OperationEditor* editor : table.findChildren<OperationEditor*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    void add(OperationEditor& editor, Operation operation) {
        QListWidget* list = editor.operationList;
        // The list's rows follow the operation codes, so the row number is the code.
        QListWidgetItem* entry = list->item(codeOf(operation));
        // The list is scrolled first so the item's rectangle lies inside the viewport when its
        // centre is clicked.
        list->scrollToItem(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(entry).center());
        QTest::mouseClick(editor.addButton, Qt::LeftButton);
    }
    void pressStart() {
        inside(table).commandBar()->showSet(0);
        QTest::mousePress(inside(table).startButton(), Qt::LeftButton);
        settle();
        // Set 1 is shown again so later clicks on the editor command reach it.
        inside(table).commandBar()->showSet(1);
    }

    TableWindow& table;
};

TEST_F(OperationEditorOnTheTable, OpensOnceForTheCastingOnTheTableAndKeepsItsCommandSelected) {
    saveCasting(1, {Operation::Pause});
    chooseCasting(1);
    LabelButton* command = inside(table).commandButton(Command::OperationEditor);
    OperationEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->sequenceList->count(), 1);
    EXPECT_EQ(editor->sequenceList->item(0)->text(), "37. 一時停止");
    // The command keeps its selected look while its window is open, yet its bevel is back to
    // raised after the click.
    EXPECT_TRUE(command->showsSelectedLook());
    EXPECT_EQ(command->bevel()->look, BevelLook::Raised);

    editor->showMinimized();
    // A second request restores the minimised window instead of creating another, as the child
    // count checks.
    EXPECT_EQ(openEditor(), editor) << "brought back, not opened again";
    EXPECT_FALSE(editor->isMinimized());
    EXPECT_EQ(table.findChildren<OperationEditor*>().size(), 1);

    QTest::mouseClick(editor->closeButton, Qt::LeftButton);
    EXPECT_EQ(shownEditor(), nullptr);
    // Closing clears the command's selected look.
    EXPECT_FALSE(command->showsSelectedLook());

    // The casting the editors shared went with the window: the next one reads the file.
    saveCasting(1, {Operation::EndCasting});
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->sequenceList->count(), 1);
    EXPECT_EQ(editor->sequenceList->item(0)->text(), "38. キャスティング終了");
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join("\n").toStdString();
}

TEST_F(OperationEditorOnTheTable, SavingWritesTheCastingAndTheTableIsReadyToStartIt) {
    saveCasting(1, {Operation::Pause});
    chooseCasting(1);
    pressStart();
    // The first operation, a pause, leaves the run waiting, so the start button reads 次へ.
    ASSERT_EQ(inside(table).startButton()->text(), "次へ") << "the casting waits in its pause";

    OperationEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    add(*editor, Operation::ShowMessage);
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    settle();

    const std::vector<Operation> saved = {Operation::Pause, Operation::ShowMessage};
    EXPECT_EQ(loadCasting(1, program.settings, {800, 480}).casting.operations, saved);
    // Saving puts the casting back before its start with the new sequence, so the run on the table
    // no longer holds the old one.
    EXPECT_TRUE(table.engine().startPending());
    EXPECT_EQ(inside(table).startButton()->text(), "スタート");
    ASSERT_NE(table.engine().casting(), nullptr);
    EXPECT_EQ(table.engine().casting()->operations, saved);
    EXPECT_TRUE(editor->isVisible()) << "the window stays open";

    pressStart();
    // The right press moves the run on from its pause, so the added ShowMessage operation shows
    // the casting's message.
    QTest::mousePress(inside(table).table(), Qt::RightButton, {}, QPoint(400, 200));
    settle();
    EXPECT_TRUE(inside(*inside(table).table()).castingMessage()->isVisible())
        << "the saved sequence runs";
}

// A file of another version opens as an empty sequence: the window says what its 保存
// replaces, and asks before it does.
TEST_F(OperationEditorOnTheTable, AFileTheProgramRefusedIsSaidBeforeItIsReplaced) {
    // The clock is fixed so the time in the saved title is known.
    testing::FixedClock clock;
    // The loader refuses this file, so the editor opens on an empty sequence.
    folder.writeShiftJis("DATA/SP1.DAT", "[2.0][新しい版]");
    const QByteArray refused = folder.readBytes("DATA/SP1.DAT");
    chooseCasting(1);
    OperationEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(),
              "操作設定　[1] 占1 － SP1.DAT "
              "は読み込めなかったため空の内容です。保存すると置き換えます。");
    add(*editor, Operation::ShowMessage);
    messages.shown.clear();
    const QString question =
        "キャスティング用データ [ SP1.DAT ] は読み込めなかったファイルです。\r\n"
        "保存するとこのファイルを置き換えます。よろしいですか？";
    // The first answer is no: the file stays as it was and the edit is still unsaved.
    messages.answers = {false};
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    EXPECT_EQ(messages.shown, QStringList{question});
    EXPECT_EQ(folder.readBytes("DATA/SP1.DAT"), refused);
    EXPECT_TRUE(editor->hasUnsavedEdits());

    // With a yes, the save goes ahead and the file then holds only the added operation.
    messages.answers = {true};
    QTest::mouseClick(editor->saveButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(loadCasting(1, program.settings, {800, 480}).casting.operations,
              std::vector<Operation>{Operation::ShowMessage});
    EXPECT_EQ(editor->windowTitle(), "操作設定　[1] 占1 － SP1.DAT に保存しました（18:42）")
        << "written: the file is the editor's";
}

// Whatever the stretch setting, the preview fills the table.
TEST_F(OperationEditorOnTheTable, ThePreviewStretchesTheChosenBackgroundOverTheTable) {
    // A one-colour 64×48 picture, so any pixel of the stretched result shows whether it covers the
    // table.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(folder.path("PICT/BACK03.BMP"), "BMP"));
    saveCasting(1);
    chooseCasting(1);
    OperationEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // The test pairs index 2 of the choice with BACK03.BMP.
    editor->backgroundChoice->setCurrentIndex(2);
    QTest::mouseClick(editor->previewButton, Qt::LeftButton);
    EXPECT_EQ(inside(table).table()->backgroundPicture().size(), inside(table).table()->size());
    // The top-right pixel is dark blue only if the small picture reaches the table's far edge.
    EXPECT_EQ(inside(table).table()->backgroundPicture().pixelColor(
                  inside(table).table()->width() - 1, 0),
              QColor(Qt::darkBlue));
}

} // namespace
} // namespace vellorin
