/*
 * Drives OperationEditor, the window that edits a casting's operation sequence, its message and
 * its shown-at-choice options, over a CastingEditSession for slot 1. open() builds an editor on a
 * casting, replacing any earlier one, and tests then work it only through mouse clicks, key
 * presses and committed input-method text. ScriptedMessages records every message shown and
 * answers questions and save prompts from queued choices. Saves reach the slot's file, which tests
 * read back with loadCasting or as raw text. Each operation's row in the operation list equals its
 * code, so codeOf gives the row to click.
 */
#include "editors/OperationEditor.h"

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/RecordText.h"
#include "datafiles/SettingsFile.h"
#include "editors/CastingEditSession.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "widgets/LabelButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin {
namespace {

// Shown when a locked slot's editor opens and each time a save is refused for the lock.
const QString lockedMessage = "このキャスティングは変更禁止になっています。";

// A rune casting of three positions with the sequence given.
Casting castingOf(std::vector<Operation> operations) {
    Casting casting;
    casting.deckKind = DeckKind::Rune;
    casting.positionCount = 3;
    casting.cardSet = {1, 2, 3};
    for (int i = 1; i <= 3; ++i)
        casting.position(i).centre = QPoint(100 * i, 150);
    casting.operations = std::move(operations);
    return casting;
}

// The operation editor of slot 1 over a scratch program folder, driven as the user drives
// it; its messages are recorded and its questions answered from a script.
class OperationEditorTest : public ::testing::Test {
protected:
    // Slot 1's name appears in the window title and in the save prompt checked later.
    OperationEditorTest() { program.settings.castingNames[1] = "三つの札"; }
    ~OperationEditorTest() override { delete editor; }

    OperationEditor& open(Casting casting) {
        // The old editor, built on the old session, is deleted before that session is replaced.
        delete editor;
        session =
            std::make_unique<CastingEditSession>(program, 1, std::move(casting), QSize(800, 480));
        editor = new OperationEditor(*session, program.settings, nullptr);
        editor->open();
        return *editor;
    }
    OperationEditor& open(std::vector<Operation> operations = {}) {
        return open(castingOf(std::move(operations)));
    }

    static void clickEntry(QListWidget* list, int row) {
        // The operation list has 60 rows; scrolling first brings the row into view, so its
        // rectangle lies inside the viewport and the click lands on it.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // Works only because each operation's code is also its row in the operation list.
    void choose(Operation operation) const { clickEntry(editor->operationList, codeOf(operation)); }
    // A user's double click: a click, then the second press that makes it a double one.
    void doubleClick(Operation operation) const {
        QListWidget* list = editor->operationList;
        QListWidgetItem* entry = list->item(codeOf(operation));
        list->scrollToItem(entry);
        const QPoint at = list->visualItemRect(entry).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void add(Operation operation) const {
        choose(operation);
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
    }
    static void click(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Japanese text arrives as the input method commits it.
    static void type(QWidget* box, const QString& text) {
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(box, &typed);
    }

    // Halfway between the leftmost and the rightmost dark pixel inside a box's frame.
    static int textMiddle(QWidget* box) {
        const QImage image = box->grab().toImage();
        int left = image.width();
        int right = -1;
        // The 3-pixel margin keeps the frame out of the search. For dark pixels spanning x 40 to
        // 120 the result is 80; with no dark pixel it is (width - 1) / 2, since left stays at
        // width and right at -1.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return (left + right) / 2;
    }

    // The sequence as the window would store it: the first two characters of each entry.
    QString shownSequence() const {
        QString text;
        for (int row = 0; row < editor->sequenceList->count(); ++row)
            text += editor->sequenceList->item(row)->text().left(2);
        return text;
    }
    int selectedRow() const {
        const QList<QListWidgetItem*> selected = editor->sequenceList->selectedItems();
        // -1 stands for no selection.
        return selected.isEmpty() ? -1 : editor->sequenceList->row(selected.first());
    }
    // Reads slot 1 back from its file, with the same 800 x 480 size the session was opened with.
    Casting savedCasting() const { return loadCasting(1, program.settings, {800, 480}).casting; }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::FixedClock clock;
    ProgramData program;
    std::unique_ptr<CastingEditSession> session;
    QPointer<OperationEditor> editor;
};

TEST_F(OperationEditorTest, OpensOnTheCastingsPartWithEveryOperationToChooseFrom) {
    Casting casting = castingOf({Operation::ShowCardsLabelsNames, Operation::ShuffleAutomatically});
    casting.message = "心を静めて\r\n深く息を";
    casting.messageShownAtChoice = true;
    casting.backgroundShownAtChoice = true;
    casting.backgroundNumber = 4;
    OperationEditor& e = open(casting);

    EXPECT_EQ(e.windowTitle(), "操作設定　[1] 三つの札");
    EXPECT_EQ(e.size(), QSize(702, 472));
    EXPECT_EQ(e.minimumSize(), e.maximumSize()) << "a fixed size";
    EXPECT_FALSE(e.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(e.sequenceList->geometry(), QRect(356, 22, 337, 236));
    EXPECT_EQ(e.saveButton->geometry(), QRect(482, 452, 97, 15));

    // Sixty operations, codes 0 to 59, each row numbered by its code with a space before single
    // digits.
    ASSERT_EQ(e.operationList->count(), 60);
    EXPECT_EQ(e.operationList->item(0)->text(), " 0. 画面クリア");
    EXPECT_EQ(e.operationList->item(59)->text(), "59. 効果音１０を再生（SD10.WAV）");
    ASSERT_EQ(e.sequenceList->count(), 2);
    EXPECT_EQ(e.sequenceList->item(0)->text(), " 4. キャスティング表示（カード、ラベル、名称）");
    EXPECT_EQ(e.sequenceList->item(1)->text(), "10. シャッフル（自動）");
    EXPECT_TRUE(e.messageShownBox->isChecked());
    EXPECT_FALSE(e.cardsShownBox->isChecked());
    EXPECT_TRUE(e.backgroundShownBox->isChecked());
    // backgroundNumber 4 shows as BACK05.BMP: the choice index equals the stored number, while
    // file names count from 1.
    EXPECT_EQ(e.backgroundChoice->currentText(), "BACK05.BMP");
    // The stored CRLF appears in the box as a single line break.
    EXPECT_EQ(e.messageBox->toPlainText(), "心を静めて\n深く息を");
    EXPECT_NEAR(textMiddle(e.messageBox), e.messageBox->width() / 2, 3) << "centred";
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(e.hasUnsavedEdits());
}

TEST_F(OperationEditorTest, TwoEntriesAreStoredAsTheirCodesAndListedAgain) {
    open();
    add(Operation::ShowCardsLabelsNames);
    add(Operation::ShuffleAutomatically);
    click(editor->saveButton);

    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join("\n").toStdString();
    EXPECT_TRUE(readTextFile(castingFilePath(1)).contains("[2][ 410]"))
        << "the count, then a blank and 4, then 10";
    EXPECT_FALSE(editor->hasUnsavedEdits());

    // Reopening on the saved casting shows that the file gives back the same sequence.
    open(savedCasting());
    ASSERT_EQ(editor->sequenceList->count(), 2);
    EXPECT_EQ(editor->sequenceList->item(0)->text(),
              " 4. キャスティング表示（カード、ラベル、名称）");
    EXPECT_EQ(editor->sequenceList->item(1)->text(), "10. シャッフル（自動）");
}

// A click on the selected entry takes the selection away, so that the double click appends
// again; insert always needs a selected entry, and nothing is added without a chosen
// operation.
TEST_F(OperationEditorTest, InsertNeedsASelectedEntryWhileTheDoubleClickAppendsWithoutOne) {
    open({Operation::ClearTable, Operation::ShowMessage});
    click(editor->addButton);
    click(editor->insertButton);
    // With no operation chosen, add and insert both leave the sequence alone and no description is
    // shown.
    EXPECT_EQ(shownSequence(), " 0 1") << "no operation chosen";
    EXPECT_TRUE(editor->descriptionBox->toPlainText().isEmpty());

    choose(Operation::Pause);
    EXPECT_EQ(editor->descriptionBox->toPlainText(),
              "一時停止します。\n[次へ]を押すか右クリックで解除されます。\n");
    click(editor->insertButton);
    EXPECT_EQ(shownSequence(), " 0 1") << "no entry selected";
    // With nothing selected, the double click appends Pause (37) at the end.
    doubleClick(Operation::Pause);
    EXPECT_EQ(shownSequence(), " 0 137");

    // Selecting row 1 makes insert put EndCasting (38) before it. The selection follows the entry,
    // from row 2 after this insert to row 3 after the next.
    clickEntry(editor->sequenceList, 1);
    choose(Operation::EndCasting);
    click(editor->insertButton);
    EXPECT_EQ(shownSequence(), " 038 137");
    doubleClick(Operation::ResetDeckOrder);
    EXPECT_EQ(shownSequence(), " 03822 137") << "before the entry still selected";
    EXPECT_EQ(selectedRow(), 3);

    // Clicking the selected row clears the selection, so add appends ClearBackground (39) at the
    // end.
    clickEntry(editor->sequenceList, 3);
    EXPECT_EQ(selectedRow(), -1);
    add(Operation::ClearBackground);
    EXPECT_EQ(shownSequence(), " 03822 13739");
}

TEST_F(OperationEditorTest, DeletingSelectsTheEntryThatTakesTheDeletedOnesPlace) {
    const std::vector<Operation> three = {Operation::ClearTable, Operation::ShowMessage,
                                          Operation::ShowDescription};
    const struct {
        const char* deleting;
        std::vector<Operation> sequence;
        int row;
        QString left;
        int selectedAfter;
    } cases[] = {
        {"the first", three, 0, " 1 2", 0},
        {"the last", three, 2, " 0 1", 1},
        {"the only", {Operation::Pause}, 0, "", -1},
        {"nothing selected", three, -1, " 0 1 2", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleting);
        open(c.sequence);
        if (c.row >= 0)
            clickEntry(editor->sequenceList, c.row);
        click(editor->deleteButton);
        EXPECT_EQ(shownSequence(), c.left);
        EXPECT_EQ(selectedRow(), c.selectedAfter);
    }
}

// What the screen shows is read from the window's buffer: grabbing the list would paint it
// afresh and hide rows it never repainted. The user waits between the steps, so the window
// repaints after each.
TEST_F(OperationEditorTest, DeletingRepaintsTheRowsBelowTheDeletedOne) {
    open({Operation::ClearTable, Operation::ShowMessage, Operation::ShowDescription,
          Operation::Pause, Operation::EndCasting});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    const auto settle = [] { QTest::qWait(50); };
    clickEntry(editor->sequenceList, 1);
    settle();
    // Press and release are split with waits between them, as a user's click would be, so the
    // window repaints after each step.
    QTest::mousePress(editor->deleteButton, Qt::LeftButton);
    settle();
    QTest::mouseRelease(editor->deleteButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(shownSequence(), " 0 23738");

    QWidget* rows = editor->sequenceList->viewport();
    const QRect place(rows->mapTo(editor, QPoint()), rows->size());
    const QImage shown =
        editor->screen()
            ->grabWindow(editor->winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    // Equal images mean that no row in the window's buffer still shows what was there before the
    // delete.
    EXPECT_EQ(shown, rows->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(OperationEditorTest, ClearingAndCreatingFromTheTemplateActOnlyOnYes) {
    const struct {
        // A pointer to a button member, so one loop drives both the clear and the template button.
        LabelButton* OperationEditor::*button;
        QString question;
        QString templateSequence;
        QString afterYes;
    } cases[] = {
        {&OperationEditor::clearButton, "操作設定表をクリアします。よろしいですか？", " 1 4", ""},
        {&OperationEditor::createFromTemplateButton,
         "操作設定表に雛形を作成します。よろしいですか？", " 1 4", " 1 4"},
        {&OperationEditor::createFromTemplateButton,
         "操作設定表に雛形を作成します。よろしいですか？", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            (c.question + " with the template \"" + c.templateSequence + "\"").toStdString());
        program.settings.templateSequence = c.templateSequence;
        // Each template entry takes two characters, so the count is half the text's length.
        program.settings.templateCount = static_cast<std::int16_t>(c.templateSequence.size() / 2);
        open({Operation::ShuffleAutomatically, Operation::DrawAtInterval});
        messages.shown.clear();
        // The first question is answered no, which must leave the sequence as it was, and the
        // second yes.
        messages.answers = {false, true};
        click(editor->*c.button);
        EXPECT_EQ(shownSequence(), "1023");
        click(editor->*c.button);
        EXPECT_EQ(shownSequence(), c.afterYes);
        EXPECT_EQ(messages.shown, QStringList(2, c.question));
    }
}

TEST_F(OperationEditorTest, TheSequenceSavedAsTemplateIsWrittenAndCreatedAgain) {
    open({Operation::ShowCards, Operation::ShuffleAutomatically, Operation::DrawFreely});
    messages.answers = {true};
    click(editor->saveAsTemplateButton);
    EXPECT_EQ(messages.shown,
              QStringList{"現在の操作設定表を雛形として保存します。よろしいですか？"});
    SettingsRecord written;
    // Reading the settings back from disk shows that the template was written to the file, not
    // only kept in memory.
    ASSERT_TRUE(loadSettings(written));
    // Codes 8, 10 and 24, each in two characters, with a count of 3.
    EXPECT_EQ(written.templateSequence, " 81024");
    EXPECT_EQ(written.templateCount, 3);

    open({Operation::Pause});
    messages.answers = {true};
    click(editor->createFromTemplateButton);
    EXPECT_EQ(shownSequence(), " 81024");
}

// Saving applies only the editor's part: what another editor of the casting applied in the
// meantime is written with it.
TEST_F(OperationEditorTest, SavingWritesTheEditorsPartBesideWhatAnotherEditorApplied) {
    Casting casting = castingOf({Operation::Pause});
    casting.description1 = "過去と現在";
    OperationEditor& e = open(casting);
    session->apply([](Casting& c) { c.positionCount = 2; });

    add(Operation::EndCasting);
    QTest::mouseClick(e.cardsShownBox, Qt::LeftButton);
    // Index 7 is stored as backgroundNumber 7.
    e.backgroundChoice->setCurrentIndex(7);
    e.messageBox->clear();
    // Lines committed as input-method text with a Return between them are saved joined by CRLF.
    type(e.messageBox, "一行目");
    QTest::keyClick(e.messageBox, Qt::Key_Return);
    type(e.messageBox, "二行目");
    EXPECT_NEAR(textMiddle(e.messageBox), e.messageBox->width() / 2, 3)
        << "a new line is centred too";
    click(e.saveButton);

    const Casting saved = savedCasting();
    EXPECT_EQ(saved.operations, (std::vector{Operation::Pause, Operation::EndCasting}));
    EXPECT_EQ(saved.message, "一行目\r\n二行目");
    EXPECT_FALSE(saved.messageShownAtChoice);
    EXPECT_TRUE(saved.cardsShownAtChoice);
    EXPECT_FALSE(saved.backgroundShownAtChoice);
    EXPECT_EQ(saved.backgroundNumber, 7);
    EXPECT_EQ(saved.positionCount, 2);
    EXPECT_EQ(saved.description1, "過去と現在");
    EXPECT_EQ(saved.name, "三つの札");
    EXPECT_TRUE(e.isVisible()) << "the window stays open";
}

// A file may hold a code no operation has: the list shows it as it is stored, and saving
// writes it back.
TEST_F(OperationEditorTest, ACodeNoOperationHasIsShownAndKeptAsStored) {
    OperationEditor& e = open({Operation::Pause, static_cast<Operation>(77)});
    // Code 77 has no operation, so its row shows only the two digits.
    EXPECT_EQ(e.sequenceList->item(1)->text(), "77");
    add(Operation::EndCasting);
    click(e.saveButton);
    // Written back as three entries: 37, 77 and 38.
    EXPECT_TRUE(readTextFile(castingFilePath(1)).contains("[3][377738]"));
}

TEST_F(OperationEditorTest, AChangeForbiddenCastingSaysSoOnOpeningAndOnSavingAndStaysAsItWas) {
    // Saved while unlocked, so that a file exists to compare later writes against.
    ASSERT_TRUE(saveCasting(1, castingOf({Operation::Pause}), program.settings, {800, 480}));
    const QByteArray before = folder.readBytes("DATA/SP1.DAT");
    // The lock is set only after that save, so only the editor's own writes meet it.
    program.settings.castingLocked[1] = 1;

    OperationEditor& e = open(savedCasting());
    EXPECT_EQ(messages.shown, QStringList{lockedMessage});
    EXPECT_TRUE(e.isVisible()) << "it may be edited all the same";

    add(Operation::EndCasting);
    click(e.saveButton);
    EXPECT_EQ(messages.shown, QStringList(2, lockedMessage)) << "once for the save";
    EXPECT_EQ(e.windowTitle(), "操作設定　[1] 三つの札") << "no word of a save refused";
    EXPECT_EQ(folder.readBytes("DATA/SP1.DAT"), before);
    EXPECT_FALSE(session->applied()) << "an edit that was not written is the editor's alone";
    EXPECT_EQ(session->casting().operations, std::vector<Operation>{Operation::Pause});

    // Closing asks all the same: a 保存 refused keeps the window and its edits, so that
    // the slot can be unlocked in the registry and the edits saved after all.
    messages.saveChoices = {SaveChoice::Save};
    click(e.closeButton);
    EXPECT_EQ(messages.shown,
              (QStringList{lockedMessage, lockedMessage,
                           "操作設定　[1] 三つの札\r\n変更を保存しますか？", lockedMessage}));
    EXPECT_TRUE(e.isVisible());
    // Unlocking while the window is open lets the same edits be saved, and the title then names
    // the file and the time of the save.
    program.settings.castingLocked[1] = 0;
    click(e.saveButton);
    EXPECT_NE(folder.readBytes("DATA/SP1.DAT"), before);
    EXPECT_EQ(e.windowTitle(), "操作設定　[1] 三つの札 － SP1.DAT に保存しました（18:42）");
}

TEST_F(OperationEditorTest, ClosingWithUnsavedEditsAsksWhetherToSaveThem) {
    const struct {
        SaveChoice choice;
        bool closes;
        bool written;
    } cases[] = {
        {SaveChoice::Save, true, true},
        {SaveChoice::Discard, true, false},
        {SaveChoice::Cancel, false, false},
    };
    // Each choice is tried both through the close button and through Escape, which must act alike.
    for (const auto& c : cases)
        for (const bool byEscape : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(c.choice) << (byEscape ? " Esc" : ""));
            // The file is removed first, so savedCasting reads an empty sequence unless this
            // round's close actually saved.
            QDir(folder.path("DATA")).remove("SP1.DAT");
            OperationEditor& e = open({Operation::Pause});
            QSignalSpy closed(&e, &OperationEditor::closed);
            add(Operation::EndCasting);
            messages.shown.clear();
            messages.saveChoices = {c.choice};
            if (byEscape)
                QTest::keyClick(&e, Qt::Key_Escape);
            else
                click(e.closeButton);

            EXPECT_EQ(messages.shown,
                      QStringList{"操作設定　[1] 三つの札\r\n変更を保存しますか？"});
            EXPECT_EQ(e.isVisible(), !c.closes);
            EXPECT_EQ(closed.size(), c.closes ? 1 : 0);
            const std::vector<Operation> written = {Operation::Pause, Operation::EndCasting};
            EXPECT_EQ(savedCasting().operations, c.written ? written : std::vector<Operation>{});
        }
}

// An edit taken back is no edit, and what was saved needs no question.
TEST_F(OperationEditorTest, ClosingWithoutUnsavedEditsAsksNothing) {
    for (bool saveFirst : {false, true}) {
        SCOPED_TRACE(saveFirst);
        OperationEditor& e = open({Operation::Pause});
        add(Operation::EndCasting);
        if (saveFirst) {
            click(e.saveButton);
        } else {
            // Deleting the one added entry returns the sequence to what was opened, which counts
            // as no edit.
            clickEntry(e.sequenceList, 1);
            click(e.deleteButton);
        }
        messages.shown.clear();
        click(e.closeButton);
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_FALSE(e.isVisible());
    }
}

TEST_F(OperationEditorTest, ASaveThatFailsAsTheWindowClosesKeepsItOpen) {
    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(QDir(folder.path("DATA")).mkdir("SP1.DAT"));
    OperationEditor& e = open({Operation::Pause});
    add(Operation::EndCasting);
    messages.saveChoices = {SaveChoice::Save};
    // The save chosen at the prompt fails, so an error message follows the prompt and the window
    // stays open with its edits.
    click(e.closeButton);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].startsWith("ファイル書込みエラー"));
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.hasUnsavedEdits());
}

TEST_F(OperationEditorTest, TakesTheCommonFontButTheDescriptionAndGuidanceKeepTheirs) {
    program.settings.fontSizes[0] = 14;
    OperationEditor& e = open();
    // Each of these controls takes fontSizes[0], whatever its kind; only the description box and
    // the guidance label keep fonts of their own.
    for (QWidget* control : std::initializer_list<QWidget*>{
             e.saveButton, e.operationListCaption, e.addButton, e.previewButton, e.messageShownBox,
             e.backgroundChoice, e.operationList, e.sequenceList, e.messageBox})
        EXPECT_EQ(control->font().pointSizeF(), 14) << control->metaObject()->className();
    EXPECT_NE(e.descriptionBox->font().pointSizeF(), 14);
    EXPECT_NE(e.guidance->font().pointSizeF(), 14);
}

} // namespace
} // namespace vellorin
