/*
 * Exercises the casting description window against a casting stored in slot 1 of a scratch program
 * folder. Each test opens the window through open(), which builds an edit session from the stored
 * casting and hands it to describe(). stored() rereads the file, so checks on saved text go
 * through the disk. Questions take their answers from messages.answers or messages.saveChoices,
 * which must be set before the click that asks, and messages.shown records each message shown. The
 * file holds CRLF line breaks and the boxes hold LF.
 */
#include "editors/CastingDescriptionWindow.h"

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "editors/CastingEditSession.h"
#include "editors/DescriptionTemplate.h"
#include "platform/Clipboard.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "widgets/BarSurface.h"
#include "widgets/LabelButton.h"

#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin {
namespace {

const QString saveQuestion = "[1] 三つの札\r\n保存します。よろしいですか？";
const QString templateQuestion = "雛形を作成します。よろしいですか？";

// The description window of slot 1's casting, stored with its two texts, over a scratch
// program folder; its messages are recorded and its questions answered from a script.
class CastingDescriptionWindowTest : public ::testing::Test {
protected:
    // Stores a casting with two texts and two labelled positions; every test reads this record
    // back, so the save has to succeed here.
    CastingDescriptionWindowTest() {
        program.settings.castingNames[1] = "三つの札";
        casting.deckKind = DeckKind::Rune;
        casting.positionCount = 2;
        casting.cardSet = {1, 2, 3};
        casting.position(1).label = "過去";
        casting.position(2).label = "未来";
        casting.operations = {Operation::ShowMessage};
        casting.description1 = "一項目\r\n二行目";
        casting.description2 = "二項目";
        casting.message = "心を静めて";
        EXPECT_TRUE(saveCasting(1, casting, program.settings, {800, 480}));
    }
    // window is a QPointer, so a window that a test has already deleted leaves it null, and this
    // delete then does nothing.
    ~CastingDescriptionWindowTest() override { delete window; }

    // Each call replaces the session and assigns a new window; the closing test deletes the
    // previous window before calling again.
    CastingDescriptionWindow& open() {
        session = std::make_unique<CastingEditSession>(program, 1, stored(), QSize(800, 480));
        window = new CastingDescriptionWindow(program, nullptr, {}, {});
        window->describe(session.get());
        window->show();
        return *window;
    }
    Casting stored() const { return loadCasting(1, program.settings, {800, 480}).casting; }
    QTextEdit* shownBox() const { return window->textBoxes[window->shownItem()]; }
    static void click(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Commits the text through an input-method event, as typing would, so it goes in at the
    // cursor; in a freshly shown box that is the start, which puts "未保存の" ahead of the first text.
    static void type(QWidget* box, const QString& text) {
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(box, &typed);
    }
    // Scripts a yes before the click because the save button asks before it writes.
    void save() {
        messages.answers = {true};
        click(window->saveButton);
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::FixedClock clock;
    ProgramData program;
    Casting casting;
    std::unique_ptr<CastingEditSession> session;
    QPointer<CastingDescriptionWindow> window;
};

TEST_F(CastingDescriptionWindowTest, ShowsTheFirstTextAndTheButtonOfTheTextShown) {
    CastingDescriptionWindow& w = open();
    EXPECT_EQ(w.windowTitle(), "キャスティング説明　[1] 三つの札");
    EXPECT_TRUE(w.textBoxes[0]->isVisible());
    EXPECT_FALSE(w.textBoxes[1]->isVisible());
    EXPECT_EQ(w.textBoxes[0]->toPlainText(), "一項目\n二行目");
    EXPECT_EQ(w.itemButtons[0]->bevel()->look, BevelLook::Pressed);
    EXPECT_TRUE(w.itemButtons[0]->showsSelectedLook());

    QTest::mousePress(w.itemButtons[1], Qt::LeftButton);
    QTest::mouseRelease(w.itemButtons[1], Qt::LeftButton);
    EXPECT_EQ(w.shownItem(), 1);
    EXPECT_TRUE(w.textBoxes[1]->isVisible());
    EXPECT_FALSE(w.textBoxes[0]->isVisible());
    EXPECT_EQ(w.textBoxes[1]->toPlainText(), "二項目");
    EXPECT_EQ(w.itemButtons[0]->bevel()->look, BevelLook::Raised);
    EXPECT_FALSE(w.itemButtons[0]->showsSelectedLook());
    EXPECT_TRUE(w.itemButtons[1]->showsSelectedLook());
    EXPECT_FALSE(w.hasUnsavedEdits());
}

// Only the height is the user's: never lower than 1230 twips with the frame, never higher
// than an editor.
TEST_F(CastingDescriptionWindowTest, KeepsItsWidthAndAHeightBetweenItsBounds) {
    CastingDescriptionWindow& w = open();
    // 702 x 472 is the opening size. The maximize button is off, a change of width is undone, and
    // the height is held between 55 and 472.
    EXPECT_EQ(w.size(), QSize(702, 472));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    w.resize(300, 10);
    EXPECT_EQ(w.size(), QSize(702, 55));
    w.resize(702, 2000);
    EXPECT_EQ(w.height(), 472);
    w.resize(702, 200);
    // At height 200 the text box fills the space between a 27-pixel strip at the top and the
    // command bar: it starts at 27 and is 200 - 54 = 146 high, and the bar takes the last 27 rows.
    EXPECT_EQ(w.textBoxes[0]->geometry(), QRect(0, 27, 702, 200 - 2 * 27));
    EXPECT_EQ(w.commandBar->geometry(), QRect(0, 200 - 27, 702, 27));
}

TEST_F(CastingDescriptionWindowTest, PastingOnTheSecondTextAndSavingLeavesTheFirst) {
    CastingDescriptionWindow& w = open();
    type(w.textBoxes[0], "未保存の");
    // A press alone switches the shown text, and the first box keeps its typed change.
    QTest::mousePress(w.itemButtons[1], Qt::LeftButton);
    Clipboard::current().setText("貼った\n説明");
    click(w.pasteButton);
    EXPECT_EQ(w.textBoxes[1]->toPlainText(), "貼った\n説明");
    click(w.copyButton);
    EXPECT_EQ(Clipboard::current().text(), "貼った\n説明");

    // Answering no to the save question writes nothing and leaves the title as it was.
    messages.answers = {false};
    click(w.saveButton);
    EXPECT_EQ(stored().description2, "二項目") << "いいえ writes nothing";
    EXPECT_EQ(w.windowTitle(), "キャスティング説明　[1] 三つの札");
    save();
    // After a save, the title names the file that was written and the time given by the fixed
    // clock.
    EXPECT_EQ(w.windowTitle(),
              "キャスティング説明　[1] 三つの札 － SP1.DAT に保存しました（18:42）");
    const Casting saved = stored();
    // The box's LF comes back from the file as CRLF.
    EXPECT_EQ(saved.description2, "貼った\r\n説明");
    EXPECT_EQ(saved.description1, "未保存の一項目\r\n二行目") << "the first as its box holds it";
    EXPECT_EQ(saved.operations, casting.operations) << "the whole casting written";
    EXPECT_EQ(saved.message, casting.message);
    // The question was shown once for the refused save and once for the accepted one.
    EXPECT_EQ(messages.shown, QStringList(2, saveQuestion));
    EXPECT_FALSE(w.hasUnsavedEdits());

    Clipboard::current().clear();
    click(w.pasteButton);
    EXPECT_TRUE(w.textBoxes[1]->toPlainText().isEmpty()) << "an empty clipboard empties it";
}

// A text beginning with a line break loses the carriage return in its file; a lone bracket
// is stored in its full-width form, as a label is, so that the casting keeps its record.
TEST_F(CastingDescriptionWindowTest, TextsComeBackFromTheFileAsTheRecordKeepsThem) {
    CastingDescriptionWindow& w = open();
    w.textBoxes[0]->setPlainText("\n改行で始まる");
    w.textBoxes[1]->setPlainText("開き[だけ");
    save();
    const Casting saved = stored();
    // A leading line break is stored as a lone LF and reads back unchanged.
    EXPECT_EQ(saved.description1, "\n改行で始まる");
    // The half-width "[" is stored as the full-width "［", so the text still has five characters.
    EXPECT_EQ(saved.description2, "開き［だけ");
    EXPECT_EQ(saved.description2.size(), 5);
    EXPECT_EQ(saved.position(2).label, "未来") << "the fields after it in place";

    // Describing a new session built from the saved casting reloads the boxes and starts with no
    // unsaved edits.
    session = std::make_unique<CastingEditSession>(program, 1, saved, QSize(800, 480));
    w.describe(session.get());
    EXPECT_EQ(w.textBoxes[0]->toPlainText(), "\n改行で始まる");
    EXPECT_FALSE(w.hasUnsavedEdits());
}

TEST_F(CastingDescriptionWindowTest, TheTemplateFillsTheTextShownWhenAskedTo) {
    CastingDescriptionWindow& w = open();
    QTest::mousePress(w.itemButtons[1], Qt::LeftButton);
    // No answer is scripted for this first question, and the shown text stays as it was.
    click(w.templateButton);
    EXPECT_EQ(w.textBoxes[1]->toPlainText(), "二項目") << "いいえ leaves it";
    messages.answers = {true};
    click(w.templateButton);
    // The expected text is built from the stored casting and its slot name, with CRLF turned into
    // LF as the box holds it.
    QString expected = descriptionTemplate(stored(), "三つの札");
    EXPECT_EQ(w.textBoxes[1]->toPlainText(), expected.replace("\r\n", "\n"));
    EXPECT_EQ(w.textBoxes[0]->toPlainText(), "一項目\n二行目");
    EXPECT_EQ(messages.shown, QStringList(2, templateQuestion));
    EXPECT_TRUE(w.hasUnsavedEdits());
}

TEST_F(CastingDescriptionWindowTest, WithoutACastingTheTemplateAndSavingSaySo) {
    CastingDescriptionWindow& w = open();
    // With no session the boxes empty, and both the template button and the save button show only
    // the load-first message.
    w.describe(nullptr);
    EXPECT_TRUE(w.textBoxes[0]->toPlainText().isEmpty());
    type(w.textBoxes[0], "下書き");
    click(w.templateButton);
    click(w.saveButton);
    EXPECT_EQ(messages.shown, QStringList(2, "キャスティングを先に読み込んで下さい。"));
    EXPECT_TRUE(w.close()) << "nothing to save to, nothing to ask";
}

// A change-forbidden casting is written by nobody; the texts stay unsaved, so that closing
// still asks.
TEST_F(CastingDescriptionWindowTest, AChangeForbiddenCastingIsNotWritten) {
    // Marks slot 1 as change-forbidden and keeps the file's bytes so they can be compared after
    // the save attempt.
    program.settings.castingLocked[1] = 1;
    const QByteArray file = folder.readBytes("DATA/SP1.DAT");
    CastingDescriptionWindow& w = open();
    type(w.textBoxes[0], "変更");
    save();
    EXPECT_EQ(folder.readBytes("DATA/SP1.DAT"), file);
    EXPECT_EQ(messages.shown, QStringList{"このキャスティングは変更禁止になっています。"})
        << "said before anything is asked";
    EXPECT_EQ(w.windowTitle(), "キャスティング説明　[1] 三つの札") << "no word of a save refused";
    EXPECT_TRUE(w.hasUnsavedEdits());
    EXPECT_FALSE(session->applied()) << "a text that was not written is the window's alone";
    EXPECT_NE(session->casting().description1, "変更");
}

TEST_F(CastingDescriptionWindowTest, ClosingWithUnsavedTextsAsks) {
    struct Case {
        SaveChoice choice;
        bool closes;
        QString storedFirst;
    };
    // For each choice at the close question: Cancel keeps the window open and the file unchanged,
    // Discard closes without writing, and Save closes after writing the typed text ahead of the
    // first line.
    const Case cases[] = {
        {SaveChoice::Cancel, false, "一項目\r\n二行目"},
        {SaveChoice::Discard, true, "一項目\r\n二行目"},
        {SaveChoice::Save, true, "書いた一項目\r\n二行目"},
    };
    for (const Case& c : cases) {
        // Rewrites the original casting so that each case starts from the same file, whatever the
        // previous case saved.
        EXPECT_TRUE(saveCasting(1, casting, program.settings, {800, 480}));
        CastingDescriptionWindow& w = open();
        EXPECT_TRUE(w.close()) << "nothing typed, nothing asked";
        delete window;
        // Clears the record so that only the question asked by the next window is compared.
        messages.shown.clear();
        CastingDescriptionWindow& typed = open();
        type(typed.textBoxes[0], "書いた");
        messages.saveChoices = {c.choice};
        EXPECT_EQ(typed.close(), c.closes);
        EXPECT_EQ(messages.shown,
                  QStringList{"キャスティング説明　[1] 三つの札\r\n変更を保存しますか？"});
        EXPECT_EQ(stored().description1, c.storedFirst);
        // Also deletes the window that Cancel kept open, before the next case opens another.
        delete window;
    }
}

} // namespace
} // namespace vellorin
