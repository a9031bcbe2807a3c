/*
 * Tests the casting description window, the operation editor and the card editor as the table
 * window opens them from its command bar, and checks that their edits reach the files and the
 * running reading. Castings are written to slots with saveCasting before load() opens the table,
 * and stored() reads a slot back from disk so a check sees what was written rather than what a
 * window holds. The helpers drive the window with simulated presses and input-method commits, then
 * call settle() so queued work has run before anything is checked. Questions are answered in
 * advance through messages.saveChoices and messages.answers, and messages.shown collects the text
 * of each one asked.
 */
#include "OpenTable.h"
#include "editors/CardEditor.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "platform/Clipboard.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

namespace vellorin {
namespace {

using testing::inside;

// The card editor and the description window as the table window opens them.
class CardsAndDescriptionOnTheTable : public testing::OpenTable {
protected:
    // Only a press is sent, and it is enough to choose the casting. settle() then lets any save
    // question and the load finish before the caller checks.
    void chooseCasting(int button) {
        QTest::mousePress(inside(*window).castingButton(button), Qt::LeftButton);
        settle();
    }
    // A command of the bar's set that holds it.
    void command(Command which, int set) {
        inside(*window).commandBar()->showSet(set);
        // Both press and release are sent here, unlike chooseCasting, so the command is carried
        // out whichever of the two it acts on.
        QTest::mousePress(inside(*window).commandButton(which), Qt::LeftButton);
        QTest::mouseRelease(inside(*window).commandButton(which), Qt::LeftButton);
        settle();
    }
    void pressStart() {
        // The start button is reached with set 0 shown, the same as the description command.
        inside(*window).commandBar()->showSet(0);
        QTest::mousePress(inside(*window).startButton(), Qt::LeftButton);
        settle();
    }
    template <class Window> Window* shown() const {
        for (Window* each : window->findChildren<Window*>())
            if (each->isVisible())
                return each;
        return nullptr;
    }
    static void click(QWidget* button) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        settle();
    }
    static void type(QWidget* box, const QString& text) {
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(box, &typed);
    }
    // Only description1 is set on the casting that saveCasting writes; every other field keeps
    // what saveCasting gives it.
    void saveDescribedCasting(int slot, std::vector<Operation> operations, const QString& first) {
        saveCasting(slot, std::move(operations),
                    [&first](Casting& casting) { casting.description1 = first; });
    }
    // Reads the slot file with the program settings for an 800x480 table, so the result shows the
    // disk and not the window.
    Casting stored(int slot) const {
        return loadCasting(slot, program.settings, {800, 480}).casting;
    }
};

TEST_F(CardsAndDescriptionOnTheTable, TheDescriptionFollowsTheCastingChosen) {
    saveDescribedCasting(1, {}, "一つ目の説明");
    saveDescribedCasting(2, {}, "二つ目の説明");
    load();
    chooseCasting(1);
    command(Command::CastingDescription, 0);
    CastingDescriptionWindow* description = shown<CastingDescriptionWindow>();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->textBoxes[0]->toPlainText(), "一つ目の説明");
    LabelButton* button = inside(*window).commandButton(Command::CastingDescription);
    EXPECT_TRUE(button->showsSelectedLook());
    // Choosing the command again while the window is open brings that window forward; it does not
    // make a second one.
    command(Command::CastingDescription, 0);
    EXPECT_EQ(window->findChildren<CastingDescriptionWindow*>().size(), 1) << "brought forward";

    type(description->textBoxes[0], "書きかけ");
    // The edit is unsaved, so choosing casting 2 asks; Cancel leaves slot 1 current and the
    // half-written text in place.
    messages.saveChoices = {SaveChoice::Cancel};
    chooseCasting(2);
    EXPECT_EQ(window->engine().currentSlot(), 1) << "キャンセル keeps the casting";
    EXPECT_EQ(description->textBoxes[0]->toPlainText(), "書きかけ一つ目の説明");

    // Discard lets the switch happen: the window shows slot 2's description, and slot 1's file
    // keeps its old text.
    messages.saveChoices = {SaveChoice::Discard};
    chooseCasting(2);
    EXPECT_EQ(window->engine().currentSlot(), 2);
    EXPECT_EQ(description->textBoxes[0]->toPlainText(), "二つ目の説明");
    EXPECT_EQ(stored(1).description1, "一つ目の説明");

    click(description->closeButton);
    EXPECT_EQ(shown<CastingDescriptionWindow>(), nullptr);
    EXPECT_FALSE(button->showsSelectedLook());
    // The question was asked twice, once for each answer given, both times titled with slot 1 and
    // its name.
    EXPECT_EQ(messages.shown,
              QStringList(2, "キャスティング説明　[1] 占1\r\n変更を保存しますか？"));
}

// Operation 2 opens the window beside the reading; saving it writes the casting and leaves
// the reading where it is.
TEST_F(CardsAndDescriptionOnTheTable, OperationTwoOpensItWhileTheCastingRunsOn) {
    // The reading shows the description and then stops at the Pause, so the window opens while the
    // casting is still running.
    saveDescribedCasting(1, {Operation::ShowDescription, Operation::Pause}, "説明");
    load();
    chooseCasting(1);
    pressStart();
    CastingDescriptionWindow* description = shown<CastingDescriptionWindow>();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->textBoxes[0]->toPlainText(), "説明");
    EXPECT_EQ(inside(*window).startButton()->text(), "次へ") << "the casting waits in its pause";

    type(description->textBoxes[0], "追記 ");
    // The single true answers the confirmation that saving asks for.
    messages.answers = {true};
    click(description->saveButton);
    EXPECT_EQ(stored(1).description1, "追記 説明");
    EXPECT_EQ(inside(*window).startButton()->text(), "次へ") << "the reading goes on";
    // Saving the description does not queue a new start of the reading.
    EXPECT_FALSE(window->engine().startPending());
}

// The operation editor and the description window share the casting: each writes its own
// part and keeps the other's.
TEST_F(CardsAndDescriptionOnTheTable, TheOperationEditorAndTheDescriptionKeepEachOthersEdits) {
    saveDescribedCasting(1, {Operation::Pause}, "説明");
    load();
    chooseCasting(1);
    command(Command::CastingDescription, 0);
    CastingDescriptionWindow* description = shown<CastingDescriptionWindow>();
    ASSERT_NE(description, nullptr);
    type(description->textBoxes[0], "新しい");

    command(Command::OperationEditor, 1);
    OperationEditor* operations = shown<OperationEditor>();
    ASSERT_NE(operations, nullptr);
    operations->operationList->setCurrentRow(1);
    click(operations->addButton);
    click(operations->saveButton);
    const std::vector<Operation> sequence = {Operation::Pause, Operation::ShowMessage};
    EXPECT_EQ(stored(1).operations, sequence);
    // The operation editor writes only the operations; the description file text stays "説明" until
    // the description window saves.
    EXPECT_EQ(stored(1).description1, "説明");
    EXPECT_EQ(description->textBoxes[0]->toPlainText(), "新しい説明") << "still being written";

    messages.answers = {true};
    // The description save keeps the operations the editor wrote a moment before.
    click(description->saveButton);
    EXPECT_EQ(stored(1).description1, "新しい説明");
    EXPECT_EQ(stored(1).operations, sequence);
    click(operations->closeButton);
    // Closing the operation editor leaves the description window open.
    EXPECT_TRUE(description->isVisible());
}

// A rune's reversed meaning and its horizontal reversed picture, made in the card editor
// from its upright picture, show at the next reading on the table already open.
TEST_F(CardsAndDescriptionOnTheTable, ANewMeaningAndPictureShowAtTheNextReading) {
    // A 48x72 upright picture of card 7 with one red pixel at the top left, so the corner can be
    // followed through the quarter turn.
    QDir(folder.path("RUNE")).mkpath("RUNE_P");
    QImage upright(48, 72, QImage::Format_RGB32);
    upright.fill(Qt::darkBlue);
    upright.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(upright.save(folder.path("RUNE/RUNE_P/RUNE_P07.BMP"), "BMP"));
    // The old reversed meaning is set in memory so that the first reading has a known text to
    // show.
    program.meanings.runeReversedMeanings[7] = "古い意味";
    saveCasting(1,
                {Operation::ShuffleInternally, Operation::DrawAtInterval, Operation::ShowMeanings,
                 Operation::OpenAllCards},
                [](Casting& casting) {
                    // One position holding only card 7, placed horizontally and reversed, so the
                    // reading shows card 7's horizontal reversed picture and its reversed meaning.
                    casting.positionCount = 1;
                    casting.cardSet = {7};
                    casting.position(1).placement = Placement::Horizontal;
                    casting.position(1).rule = OrientationRule::Reversed;
                });
    load();
    const auto readCard = [this] {
        chooseCasting(1);
        pressStart();
        // The draw waits for next; the cards then open and lie open to be read.
        window->engine().next();
        settle();
        CardSurface* card = inside(*inside(*window).table()).positionCard(1);
        // Hovering over the open card at (4, 4) fills the meaning panel that is read below.
        QTest::mouseMove(card, {4, 4});
        settle();
        return std::pair{card->picture(),
                         inside(*inside(*window).table()).meaningPanelMeaning()->text()};
    };
    EXPECT_EQ(readCard().second, "古い意味");

    command(Command::CardEditor, 1);
    CardEditor* editor = shown<CardEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(inside(*window).commandButton(Command::CardEditor)->showsSelectedLook());
    click(editor->cardButtons[7]);
    click(editor->textKindButtons[int(CardText::Reversed)]);
    // Selecting all first makes the commit replace the old meaning instead of adding to it.
    editor->textBox->selectAll();
    type(editor->textBox, "新しい意味");
    click(editor->saveMeaningButton);
    // The upright picture is copied, the horizontal reversed kind is chosen, the copy is pasted
    // there and turned a quarter left.
    click(editor->copyPictureButton);
    click(editor->pictureKindButtons[int(CardPicture::HorizontalReversed)]);
    click(editor->pastePictureButton);
    click(editor->turnButtons[int(PictureTurn::LeftQuarter)]);
    // The turn finishes in the background, so the test waits up to 5 seconds for it before saving.
    ASSERT_TRUE(QTest::qWaitFor([editor] { return !editor->turning(); }, 5000));
    click(editor->savePictureButton);
    click(editor->closeButton);
    EXPECT_FALSE(inside(*window).commandButton(Command::CardEditor)->showsSelectedLook());

    const auto [picture, meaning] = readCard();
    EXPECT_EQ(meaning, "新しい意味");
    // A quarter turn swaps the sides, so 48x72 becomes 72x48. The red pixel from (0, 0) ends at
    // (0, 47), the bottom left of a picture 48 high.
    EXPECT_EQ(picture.size(), QSize(72, 48));
    EXPECT_EQ(picture.pixel(0, 47), qRgb(255, 0, 0)) << "turned left: top left to bottom left";
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join("\n").toStdString();
}

// The backs are held by the table: a back saved in the card editor is read again.
TEST_F(CardsAndDescriptionOnTheTable, ASavedCardBackIsTheTablesFromThen) {
    // Load only, with no casting chosen: the back is pasted from the clipboard that the test fills
    // directly.
    load();
    command(Command::CardEditor, 1);
    CardEditor* editor = shown<CardEditor>();
    ASSERT_NE(editor, nullptr);
    QImage back(50, 80, QImage::Format_RGB32);
    back.fill(Qt::darkMagenta);
    Clipboard::current().setImage(back);
    click(editor->pastePictureButton);
    click(editor->savePictureButton);
    // The table's vertical rune back now equals the saved picture, with no reload of the table.
    EXPECT_EQ(inside(*inside(*window).table()).cardBacks().vertical(DeckKind::Rune), back);
}

} // namespace
} // namespace vellorin
