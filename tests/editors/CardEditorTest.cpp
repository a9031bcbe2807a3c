/*
 * Drives the card editor as a user would, over a scratch program folder. Its four meaning files
 * give each card the text 表<table>の<card>, so the text shown tells which table and card it came
 * from. The editor pairs the chosen card with a text kind, read from RUNE<n>.DAT, and a picture
 * kind, read from a folder such as RUNE/RUNE_P. Pictures come from files or the clipboard, turn
 * row by row on a timer, and are written as BMP. Any choice that would drop an unsaved text or
 * picture first asks through the scripted messages, whose answers steer each test.
 */
#include "editors/CardEditor.h"

#include "datafiles/MeaningFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "editors/PictureSurface.h"
#include "platform/Clipboard.h"
#include "platform/Durations.h"
#include "platform/Pictures.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A solid picture; its size and one pixel's colour are enough to tell which picture is shown.
QImage filled(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A 40 x 60 picture whose every pixel differs from the others.
QImage numberedPicture() {
    // Red grows with x and green with y, so any turn can be compared pixel by pixel with
    // turnedPicture.
    QImage picture(40, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 4, 100));
    return picture;
}

// The card editor over a scratch program folder whose meaning files name every card, driven
// as the user drives it; its messages are recorded and its questions answered from a script.
class CardEditorTest : public ::testing::Test {
protected:
    CardEditorTest() {
        // Only RUNE_P exists at the start, so any other kind folder has to be made by the editor
        // or by writePicture.
        QDir(folder.path("RUNE")).mkpath("RUNE_P");
        for (int n = 1; n <= 4; ++n) {
            for (int card = 1; card <= runeCardCount; ++card)
                program.meanings.table(n)[card] = QStringLiteral("表%1の%2").arg(n).arg(card);
            saveMeanings(n, program.meanings);
        }
    }
    ~CardEditorTest() override {
        if (editor) {
            // A Discard answer is queued so that a question about unsaved edits cannot hold the
            // close open. settle then runs the events still pending.
            messages.saveChoices.push_back(SaveChoice::Discard);
            editor->close();
        }
        settle();
    }

    CardEditor& open() {
        editor = new CardEditor(program, nullptr);
        editor->show();
        return *editor;
    }
    void writePicture(const QString& name, const QImage& picture, const char* format = "BMP") {
        // name.section('/', 1, 1) is the kind folder, so RUNE/RUNE_R/RUNE_R07.BMP makes
        // RUNE/RUNE_R.
        QDir(folder.path("RUNE")).mkpath(name.section('/', 1, 1));
        ASSERT_TRUE(picture.save(folder.path(name), format)) << name.toStdString();
    }
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The kind buttons act as the mouse button goes down.
    static void press(QWidget* button) {
        QTest::mousePress(button, Qt::LeftButton);
        // The release follows so the button is up again before the next press.
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    void chooseCard(int card) const { press(editor->cardButtons[card]); }
    void chooseText(CardText kind) const { press(editor->textKindButtons[int(kind)]); }
    void choosePicture(CardPicture kind) const { press(editor->pictureKindButtons[int(kind)]); }
    // Japanese text arrives as the input method commits it.
    static void type(QWidget* box, const QString& text) {
        // A commit string is inserted at the cursor. That is why typing 書きかけ into a box holding
        // 表1の1 gives 書きかけ表1の1.
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(box, &typed);
    }
    void pastePicture(const QImage& picture) const {
        Clipboard::current().setImage(picture);
        click(editor->pastePictureButton);
    }
    bool turnEnds() const {
        // Waits up to 5 seconds for the turn to finish, processing events meanwhile.
        return QTest::qWaitFor([this] { return !editor->turning(); }, 5000);
    }
    static void settle() {
        // Twenty rounds of processEvents let queued events and due timers run between steps.
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::FixedClock clock;
    ProgramData program;
    QPointer<CardEditor> editor;
};

// The back is the card shown first. Its picture is RUNE_P26.BMP, and it has no texts, so the text
// box is empty and read-only.
TEST_F(CardEditorTest, OpensOnTheBackWithTheButtonsCaptionedFromTheSettings) {
    program.settings.runeCaptions[3] = "アンスズ";
    writePicture("RUNE/RUNE_P/RUNE_P26.BMP", filled({48, 72}, Qt::darkGreen));
    CardEditor& e = open();

    EXPECT_EQ(e.windowTitle(), "カード設定");
    EXPECT_EQ(e.size(), QSize(702, 472));
    EXPECT_EQ(e.minimumSize(), e.maximumSize()) << "a fixed size";
    EXPECT_EQ(e.cardButtons[3]->text(), "アンスズ");
    EXPECT_EQ(e.cardButtons[4]->text(), "Othila") << "the rune's own name where none is set";
    EXPECT_EQ(e.cardButtons[cardBackButton]->text(), "カード裏側");
    EXPECT_EQ(e.currentCard(), cardBackButton);
    EXPECT_EQ(e.cardButtons[cardBackButton]->bevel()->look, BevelLook::Pressed);
    EXPECT_EQ(e.textKindButtons[0]->bevel()->look, BevelLook::Pressed);
    EXPECT_EQ(e.pictureKindButtons[0]->bevel()->look, BevelLook::Pressed);
    EXPECT_TRUE(e.textBox->toPlainText().isEmpty()) << "the back has no texts";
    EXPECT_TRUE(e.textBox->isReadOnly());
    EXPECT_EQ(e.shownPicture().pixelColor(0, 0), QColor(Qt::darkGreen));
    EXPECT_EQ(e.widthReadout->text(), "48");
    EXPECT_EQ(e.heightReadout->text(), "72");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(CardEditorTest, ACardShowsItsTextsAndPicturesAndOneWithoutAPictureKeepsThePrevious) {
    writePicture("RUNE/RUNE_P/RUNE_P07.BMP", filled({48, 72}, Qt::blue));
    writePicture("RUNE/RUNE_N/RUNE_N07.BMP", filled({48, 72}, Qt::red));
    CardEditor& e = open();
    // Text kind 0 reads table 1 and Reversed reads table 3. The chosen kinds carry over to the
    // next card.
    chooseCard(7);
    EXPECT_EQ(e.currentCard(), 7);
    EXPECT_EQ(e.cardButtons[7]->bevel()->look, BevelLook::Pressed);
    EXPECT_EQ(e.cardButtons[cardBackButton]->bevel()->look, BevelLook::Raised);
    EXPECT_EQ(e.textBox->toPlainText(), "表1の7");
    EXPECT_EQ(e.shownPicture().pixelColor(0, 0), QColor(Qt::blue));

    chooseText(CardText::Reversed);
    EXPECT_EQ(e.textBox->toPlainText(), "表3の7");
    // VerticalReversed reads the RUNE_N folder, and the picture kind buttons act as a group.
    choosePicture(CardPicture::VerticalReversed);
    EXPECT_EQ(e.shownPicture().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(e.pictureKindButtons[0]->bevel()->look, BevelLook::Raised);
    EXPECT_EQ(e.pictureKindButtons[1]->bevel()->look, BevelLook::Pressed);

    chooseCard(8);
    EXPECT_EQ(e.textBox->toPlainText(), "表3の8");
    EXPECT_EQ(e.shownPicture().pixelColor(0, 0), QColor(Qt::red)) << "card 8 has no N picture";
    EXPECT_FALSE(e.hasUnsavedPicture()) << "nothing was edited";
}

// A BMP is written in the kind's folder under the program folder, made when missing, and
// wins over a GIF of the same name from then on.
TEST_F(CardEditorTest, SavingAPictureWritesTheBmpOfTheCardAndKind) {
    // The folder is missing before the save, so the save has to create it.
    ASSERT_FALSE(QDir(folder.path("RUNE/RUNE_R")).exists());
    CardEditor& e = open();
    QSignalSpy saved(&e, &CardEditor::pictureSaved);
    chooseCard(7);
    choosePicture(CardPicture::HorizontalReversed);
    pastePicture(filled({72, 48}, Qt::cyan));
    EXPECT_TRUE(e.hasUnsavedPicture());
    click(e.savePictureButton);
    EXPECT_EQ(e.windowTitle(), "カード設定 － RUNE_R07.BMP に保存しました（18:42）");

    QImage written;
    ASSERT_TRUE(written.load(folder.path("RUNE/RUNE_R/RUNE_R07.BMP"), "BMP"));
    EXPECT_EQ(written.size(), QSize(72, 48));
    EXPECT_EQ(written.pixelColor(0, 0), QColor(Qt::cyan));
    ASSERT_EQ(saved.count(), 1);
    // pictureSaved carries the card number, 7.
    EXPECT_EQ(saved.first().first().toInt(), 7);
    EXPECT_FALSE(e.hasUnsavedPicture());

    // The toolkit writes no GIF; it reads one by its content whatever its name.
    writePicture("RUNE/RUNE_R/RUNE_R07.GIF", filled({72, 48}, Qt::red), "PNG");
    QImage found;
    // loadPictureFile takes the path without an extension and prefers the BMP to the GIF.
    ASSERT_TRUE(loadPictureFile("RUNE/RUNE_R/RUNE_R07", found));
    EXPECT_EQ(found.pixelColor(0, 0), QColor(Qt::cyan)) << "the BMP wins";
    EXPECT_TRUE(messages.shown.isEmpty());

    // A file of another letter case is the same file.
    QFile::rename(folder.path("RUNE/RUNE_R/RUNE_R07.BMP"), folder.path("RUNE/RUNE_R/rune_r07.bmp"));
    pastePicture(filled({72, 48}, Qt::yellow));
    click(e.savePictureButton);
    // Two files remain, the GIF and rune_r07.bmp, so the save overwrote the lower-case file
    // instead of adding RUNE_R07.BMP.
    EXPECT_EQ(QDir(folder.path("RUNE/RUNE_R")).entryList(QDir::Files).size(), 2);
    ASSERT_TRUE(written.load(folder.path("RUNE/RUNE_R/rune_r07.bmp"), "BMP"));
    EXPECT_EQ(written.pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(CardEditorTest, PicturesComeAndGoThroughTheClipboard) {
    writePicture("RUNE/RUNE_P/RUNE_P26.BMP", filled({48, 72}, Qt::darkGreen));
    CardEditor& e = open();
    // The text on the clipboard is replaced by the copied picture.
    Clipboard::current().setText("文字");
    click(e.copyPictureButton);
    EXPECT_EQ(Clipboard::current().image().pixelColor(0, 0), QColor(Qt::darkGreen));

    // With an empty clipboard, paste does nothing and the picture stays unedited.
    Clipboard::current().clear();
    click(e.pastePictureButton);
    EXPECT_EQ(e.shownPicture().size(), QSize(48, 72)) << "nothing to paste, nothing changes";
    EXPECT_FALSE(e.hasUnsavedPicture());

    // Clearing leaves a null picture and 0 in the readouts, and save then refuses it.
    click(e.clearPictureButton);
    EXPECT_TRUE(e.shownPicture().isNull());
    EXPECT_EQ(e.widthReadout->text(), "0");
    click(e.savePictureButton);
    EXPECT_EQ(messages.shown, QStringList{"保存する画像がありません。"});
    QImage kept;
    ASSERT_TRUE(kept.load(folder.path("RUNE/RUNE_P/RUNE_P26.BMP")));
    EXPECT_EQ(kept.size(), QSize(48, 72)) << "an empty picture is never written";
}

// The others' pictures are 48 x 72; a pasted picture is kept at its size, with a warning.
TEST_F(CardEditorTest, APictureOfAnotherSizeThanItsKindIsWarnedAbout) {
    // Cards 1–3 hold 48 × 72 pictures, the size the warning quotes for the kind.
    for (int card : {1, 2, 3})
        writePicture(QStringLiteral("RUNE/RUNE_P/RUNE_P%1.BMP").arg(card, 2, 10, QChar('0')),
                     filled({48, 72}, Qt::gray));
    CardEditor& e = open();
    chooseCard(1);
    EXPECT_TRUE(e.sizeWarning->text().isEmpty());
    pastePicture(filled({480, 720}, Qt::white));
    EXPECT_EQ(e.shownPicture().size(), QSize(480, 720));
    EXPECT_EQ(e.widthReadout->text(), "480");
    EXPECT_EQ(e.sizeWarning->text(), "ほかのカードのこの画像は　横 48　縦 72　です。");
}

// A picture larger than the editor takes is refused with its size, from the clipboard or
// from its file, before it is decoded; one of the largest size is taken.
TEST_F(CardEditorTest, APictureOverTheSizeLimitIsRefusedWithItsSize) {
    // The limit is 4096 on each side: 4097 × 2 and 2 × 4097 are refused, and 4096 × 4096 is taken.
    writePicture("RUNE/RUNE_P/RUNE_P26.BMP", filled({48, 72}, Qt::green));
    writePicture("RUNE/RUNE_P/RUNE_P04.BMP", filled({4097, 2}, Qt::red));
    CardEditor& e = open();
    // Choosing card 4 reads its 4097-wide file and refuses it, and the back's green picture stays
    // shown.
    chooseCard(4);
    EXPECT_EQ(messages.shown.value(0), "この画像は　横 4097　縦 2　です。\r\n"
                                       "横、縦とも 4096 までの画像を使って下さい。");
    EXPECT_EQ(e.shownPicture().pixelColor(0, 0), QColor(Qt::green)) << "the picture stays";

    // Another program's picture arrives encoded: only its header is read. A PNG of
    // 20000 x 20000 pixels, cut after its header.
    const QByteArray header = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"
                                                  "00004e2000004e2008020000006c12d16e"
                                                  "000000004944415435af061e");
    // Only the header is placed on the clipboard as PNG data, and the refusal's first line must
    // still carry the size it states.
    auto* huge = new QMimeData;
    huge->setData("image/png", header);
    QGuiApplication::clipboard()->setMimeData(huge);
    click(e.pastePictureButton);
    EXPECT_EQ(messages.shown.value(1).section("\r\n", 0, 0),
              "この画像は　横 20000　縦 20000　です。");

    // A third refusal, with the same picture still shown.
    pastePicture(filled({2, 4097}, Qt::red));
    EXPECT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(e.shownPicture().size(), QSize(48, 72));

    pastePicture(filled({4096, 4096}, Qt::blue));
    EXPECT_EQ(messages.shown.size(), 3) << "the largest size is taken";
    EXPECT_EQ(e.shownPicture().size(), QSize(4096, 4096));
}

// The turned picture grows a row at a time on its own timer: meanwhile the texts answer and
// the picture's commands wait.
TEST_F(CardEditorTest, ATurnGrowsRowByRowWhileTheWindowAnswers) {
    // A 40 × 60 picture turned a quarter to the right becomes 60 × 40.
    writePicture("RUNE/RUNE_P/RUNE_P05.BMP", numberedPicture());
    CardEditor& e = open();
    chooseCard(5);
    const QImage source = e.shownPicture();
    QElapsedTimer clock;
    clock.start();
    click(e.turnButtons[int(PictureTurn::RightQuarter)]);

    ASSERT_TRUE(e.turning());
    EXPECT_EQ(e.pictureSurface->size(), QSize(60, 40));
    EXPECT_FALSE(e.pictureSurface->shownPart().contains(0, 0)) << "the last row is to come";
    // During the turn the card, picture kind, turn, paste and save buttons are disabled, but the
    // text kind buttons are not.
    for (QWidget* waiting : std::initializer_list<QWidget*>{
             e.cardButtons[6], e.pictureKindButtons[1], e.turnButtons[0], e.pastePictureButton,
             e.savePictureButton})
        EXPECT_FALSE(waiting->isEnabled());
    chooseText(CardText::Upright);
    EXPECT_EQ(e.textBox->toPlainText(), "表2の5") << "the texts go on answering";
    // After 50 ms the turn is still running, and the part drawn already takes in column 59.
    QTest::qWait(50);
    EXPECT_TRUE(e.turning());
    EXPECT_TRUE(e.pictureSurface->shownPart().contains(59, 0)) << "the first rows are there";

    ASSERT_TRUE(turnEnds());
    // 60 rows drawn one per frame leave 59 frame gaps between the first and the last. That is the
    // least time the turn can take.
    EXPECT_GE(clock.elapsed(), 59 * pictureTurnFrame.count()) << "a row each frame";
    EXPECT_EQ(e.pictureSurface->shownPart(), QRect(0, 0, 60, 40));
    EXPECT_EQ(e.shownPicture(), turnedPicture(source, PictureTurn::RightQuarter));
    EXPECT_EQ(e.widthReadout->text(), "60");
    EXPECT_EQ(e.heightReadout->text(), "40");
    EXPECT_TRUE(e.cardButtons[6]->isEnabled());
    // The finished turn counts as an unsaved picture.
    EXPECT_TRUE(e.hasUnsavedPicture());
}

TEST_F(CardEditorTest, ClosingDuringATurnEndsItAndAsksAboutTheTurnedPicture) {
    writePicture("RUNE/RUNE_P/RUNE_P26.BMP", numberedPicture());
    const QByteArray file = folder.readBytes("RUNE/RUNE_P/RUNE_P26.BMP");
    CardEditor& e = open();
    // A half turn of the back's picture, which is numberedPicture.
    click(e.turnButtons[int(PictureTurn::Half)]);
    ASSERT_TRUE(e.turning());

    messages.saveChoices = {SaveChoice::Cancel};
    // Cancel keeps the window open, yet the close has already ended the turn and finished the
    // picture.
    EXPECT_FALSE(e.close());
    EXPECT_FALSE(e.turning()) << "the turn ended at once";
    EXPECT_EQ(e.shownPicture(), turnedPicture(numberedPicture(), PictureTurn::Half));

    // A second turn, then Discard, closes the window and it is deleted. The 50 ms wait and settle
    // give a leftover frame timer the chance to fire afterwards, and the file on disk is
    // unchanged.
    click(e.turnButtons[int(PictureTurn::Half)]);
    messages.saveChoices = {SaveChoice::Discard};
    EXPECT_TRUE(e.close());
    QTest::qWait(50);
    settle();
    EXPECT_TRUE(editor.isNull()) << "deleted, and the turn's frames touch nothing after";
    EXPECT_EQ(folder.readBytes("RUNE/RUNE_P/RUNE_P26.BMP"), file);
}

// Each choice asks only about the edits it would drop.
TEST_F(CardEditorTest, UnsavedTextsAndPicturesAreAskedAboutBeforeTheyAreDropped) {
    writePicture("RUNE/RUNE_P/RUNE_P01.BMP", filled({48, 72}, Qt::blue));
    const QByteArray names = folder.readBytes("RUNE/RUNE1.DAT");
    CardEditor& e = open();
    chooseCard(1);
    // Card 1 now holds both an unsaved text and an unsaved picture, yet leaving it asks one
    // question.
    type(e.textBox, "書きかけ");
    pastePicture(filled({48, 72}, Qt::yellow));

    messages.saveChoices = {SaveChoice::Cancel};
    chooseCard(2);
    EXPECT_EQ(e.currentCard(), 1) << "キャンセル keeps the card";
    EXPECT_EQ(e.cardButtons[1]->bevel()->look, BevelLook::Pressed);
    EXPECT_EQ(e.textBox->toPlainText(), "書きかけ表1の1");

    messages.saveChoices = {SaveChoice::Discard};
    // Discard here drops only the pasted picture. Card 1 has no N picture, so the blue P picture
    // stays shown.
    choosePicture(CardPicture::VerticalReversed);
    EXPECT_EQ(e.pictureKindButtons[1]->bevel()->look, BevelLook::Pressed);
    EXPECT_EQ(e.shownPicture().pixelColor(0, 0), QColor(Qt::blue))
        << "破棄 takes the pasted picture back; there is no N picture to show";
    EXPECT_EQ(e.textBox->toPlainText(), "書きかけ表1の1") << "a picture kind leaves the text";

    // Save writes the draft into RUNE1.DAT before the common text is shown.
    messages.saveChoices = {SaveChoice::Save};
    chooseText(CardText::Common);
    EXPECT_EQ(e.textBox->toPlainText(), "表4の1");
    MeaningTables stored;
    loadMeanings(1, stored);
    EXPECT_EQ(stored.runeNames[1], "書きかけ表1の1");
    EXPECT_EQ(messages.shown, QStringList(3, "カード設定\r\n変更を保存しますか？"))
        << "one question each";

    // The x typed into the common text is dropped by Discard, so RUNE4.DAT keeps 表4の1, while
    // RUNE1.DAT differs from its start because of the earlier Save.
    type(e.textBox, "x");
    messages.saveChoices = {SaveChoice::Cancel};
    EXPECT_FALSE(e.close());
    messages.saveChoices = {SaveChoice::Discard};
    EXPECT_TRUE(e.close());
    loadMeanings(4, stored);
    EXPECT_EQ(stored.runeCommonMeanings[1], "表4の1");
    EXPECT_NE(folder.readBytes("RUNE/RUNE1.DAT"), names);
}

// "意味保存" writes the one file and shows what it gave back, as the table will.
TEST_F(CardEditorTest, SavingAMeaningWritesAndRereadsOnlyItsFile) {
    // Indexed by table number 1–4; index 0 is unused.
    QByteArray files[5];
    for (int n = 1; n <= 4; ++n)
        files[n] = folder.readBytes(QStringLiteral("RUNE/RUNE%1.DAT").arg(n));
    CardEditor& e = open();
    chooseCard(4);
    chooseText(CardText::Reversed);
    e.textBox->clear();
    // On saving, the ']' is stored as the full-width ］ and the line feed as CRLF. The box then
    // shows the reread text with a plain line break.
    type(e.textBox, "閉じ]ない\n二行目");
    // Ctrl+S saves what is not saved, as 意味保存 does.
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    QTest::keyClick(e.textBox, Qt::Key_S, Qt::ControlModifier);

    // Only RUNE3.DAT, the reversed table, is written.
    for (int n : {1, 2, 4})
        EXPECT_EQ(folder.readBytes(QStringLiteral("RUNE/RUNE%1.DAT").arg(n)), files[n]) << n;
    EXPECT_EQ(program.meanings.runeReversedMeanings[4], "閉じ］ない\r\n二行目");
    EXPECT_EQ(program.meanings.runeReversedMeanings[5], "表3の5") << "the next card in place";
    EXPECT_EQ(e.textBox->toPlainText(), "閉じ］ない\n二行目");
    EXPECT_FALSE(e.hasUnsavedText());
    EXPECT_EQ(e.windowTitle(), "カード設定 － RUNE3.DAT に保存しました（18:42）");

    const QByteArray reversed = folder.readBytes("RUNE/RUNE3.DAT");
    // The back has no meanings, so paste and save leave the box empty and RUNE3.DAT untouched.
    chooseCard(cardBackButton);
    click(e.pasteTextButton);
    click(e.saveMeaningButton);
    EXPECT_TRUE(e.textBox->toPlainText().isEmpty()) << "the back has no meanings";
    EXPECT_EQ(folder.readBytes("RUNE/RUNE3.DAT"), reversed);
}

TEST_F(CardEditorTest, TextsComeAndGoThroughTheClipboard) {
    CardEditor& e = open();
    chooseCard(2);
    // With text kind 0, the card's name, pasted lines are joined with a space; the upright text
    // keeps the line break.
    Clipboard::current().setText("貼る\r\n二行");
    click(e.pasteTextButton);
    EXPECT_EQ(e.textBox->toPlainText(), "貼る 二行") << "a card's name is one line";
    // The name now holds an unsaved paste, so changing the kind asks first, and Discard drops it.
    messages.saveChoices = {SaveChoice::Discard};
    chooseText(CardText::Upright);
    click(e.pasteTextButton);
    EXPECT_EQ(e.textBox->toPlainText(), "貼る\n二行");
    click(e.clearTextButton);
    EXPECT_TRUE(e.textBox->toPlainText().isEmpty());
    type(e.textBox, "写す");
    click(e.copyTextButton);
    EXPECT_EQ(Clipboard::current().text(), "写す");
}

// A right click renames a button in place; the runes' captions are kept as the window
// closes, the back's is the window's only.
TEST_F(CardEditorTest, RenamedRunesAreKeptAtClosingAndTheBacksCaptionIsForgotten) {
    for (int card = 1; card <= runeCardCount; ++card)
        program.settings.runeCaptions[card] = QStringLiteral("札%1").arg(card);
    CardEditor& e = open();
    // A right press opens the rename box over the button, holding its caption.
    QTest::mousePress(e.cardButtons[3], Qt::RightButton);
    ASSERT_TRUE(e.renameBox->isVisible());
    EXPECT_EQ(e.renameBox->geometry(), e.cardButtons[3]->geometry());
    EXPECT_EQ(e.renameBox->text(), "札3");
    e.renameBox->selectAll();
    type(e.renameBox, "アンスズ");
    // Return here and the keypad Enter below both commit the new caption.
    QTest::keyClick(e.renameBox, Qt::Key_Return);
    EXPECT_EQ(e.cardButtons[3]->text(), "アンスズ");
    EXPECT_FALSE(e.renameBox->isVisible());

    QTest::mousePress(e.cardButtons[cardBackButton], Qt::RightButton);
    e.renameBox->selectAll();
    type(e.renameBox, "裏");
    QTest::keyClick(e.renameBox, Qt::Key_Enter);
    EXPECT_EQ(e.cardButtons[cardBackButton]->text(), "裏");

    QTest::mousePress(e.cardButtons[5], Qt::RightButton);
    type(e.renameBox, "捨てる");
    chooseCard(6);
    EXPECT_FALSE(e.renameBox->isVisible()) << "another card chosen: no change";
    EXPECT_EQ(e.cardButtons[5]->text(), "札5");

    // Closing writes the rune captions to the settings file and clears runeCaptionsDirty.
    EXPECT_TRUE(e.close());
    SettingsRecord saved;
    ASSERT_TRUE(loadSettings(saved));
    EXPECT_EQ(saved.runeCaptions[3], "アンスズ");
    EXPECT_EQ(saved.runeCaptions[5], "札5");
    EXPECT_EQ(program.settings.runeCaptions[3], "アンスズ");
    EXPECT_EQ(program.settings.runeCaptionsDirty, 0);

    // A new editor shows the default back caption again, while rune 3 keeps its saved caption.
    CardEditor& again = open();
    EXPECT_EQ(again.cardButtons[cardBackButton]->text(), "カード裏側");
    EXPECT_EQ(again.cardButtons[3]->text(), "アンスズ");
}

} // namespace
} // namespace vellorin
