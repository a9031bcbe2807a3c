/*
 * Tests the casting settings window, which puts the table window into arranging mode while it is
 * open. In that mode the casting and command bars hide, the arranging toolbar and the card number
 * panel show, and the table lays out the chosen casting's positions. 更新 (or Enter in a box)
 * applies the edits to the table only, and 保存 writes the slot file. Edits that are applied but not
 * written still count as unsaved, so closing, choosing another casting and exiting each ask about
 * them. Further tests cover refused entries, a slot locked against change, a slot with no name,
 * layouts saved at another table size, label text with brackets, a new casting made in an empty
 * slot, and a tarot casting, which does not open.
 */
#include "OpenTable.h"
#include "editors/CardNumberPanel.h"
#include "editors/CastingSettingsWindow.h"
#include "engine/CastingEngine.h"
#include "layout/LayoutEditor.h"
#include "support/FixedClock.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace vellorin {
namespace {

using testing::inside;

class CastingSettingsTest : public testing::OpenTable {
protected:
    // Chooses the slot from the casting bar and opens キャスティング設定 from the command bar.
    CastingSettingsWindow& open(int slot) {
        // Reuses the open table when there is one, so a test can call open() more than once on the
        // same window.
        TableWindow& w = window ? *window : load();
        QTest::mousePress(inside(w).castingButton(slot), Qt::LeftButton);
        settle();
        QTest::mouseClick(inside(w).commandBar(), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mousePress(inside(w).commandButton(Command::CastingSettings), Qt::LeftButton);
        QTest::mouseRelease(inside(w).commandButton(Command::CastingSettings), Qt::LeftButton);
        settle();
        CastingSettingsWindow* settings = settingsWindow();
        // open() returns a reference, so a missing window ends the test with an exception instead
        // of giving a null reference.
        if (!settings)
            throw std::runtime_error("no casting settings window");
        return *settings;
    }

    // The settings window is looked for among the top-level widgets, not among the table window's
    // children. The first visible one found is returned, or nullptr.
    static CastingSettingsWindow* settingsWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* settings = qobject_cast<CastingSettingsWindow*>(widget);
                settings && settings->isVisible())
                return settings;
        return nullptr;
    }

    static void click(LabelButton* button) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        settle();
    }

    // Sends real keystrokes after clearing the selection, so the box handles them as typed input.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The three positions with their labels shown.
    void saveCastingWithLabels(int slot) {
        // Three labels, "位置1" to "位置3", centred at (100, 90), (200, 90) and (300, 90).
        saveCasting(slot, {}, [](Casting& casting) {
            casting.labelCount = 3;
            for (int i = 1; i <= 3; ++i) {
                casting.position(i).label = QStringLiteral("位置%1").arg(i);
                casting.position(i).labelCentre = QPoint(100 * i, 90);
            }
        });
    }

    // Raw bytes of DATA/SPn.DAT, so a check can tell that not one byte was written.
    QByteArray castingFile(int slot) const {
        return folder.readBytes(QStringLiteral("DATA/SP%1.DAT").arg(slot));
    }
    Casting storedCasting(int slot) const {
        return loadCasting(slot, program.settings, {800, 480}).casting;
    }
};

TEST_F(CastingSettingsTest, OpensTheTableForArrangingAndGivesItBackOnClosing) {
    saveCasting(1);
    const QByteArray stored = castingFile(1);
    CastingSettingsWindow& settings = open(1);
    TableWindow& w = *window;

    EXPECT_EQ(settings.windowTitle(), "キャスティング設定　[1] 占1");
    EXPECT_FALSE(inside(w).castingBar()->isVisible());
    EXPECT_FALSE(inside(w).commandBar()->isVisible());
    EXPECT_TRUE(inside(w).arrangingToolbar()->isVisible());
    EXPECT_TRUE(inside(w).cardNumberPanel()->isVisible());
    EXPECT_TRUE(inside(w).commandButton(Command::CastingSettings)->showsSelectedLook());
    for (int i = 1; i <= 3; ++i) {
        // In arranging mode each position card is shown with its own number as a mark.
        EXPECT_TRUE(inside(*inside(w).table()).positionCard(i)->isVisible()) << i;
        EXPECT_EQ(inside(*inside(w).table()).positionCard(i)->mark(), QString::number(i));
    }
    EXPECT_EQ(settings.chosenRuneCount->text(), "使用カード枚数　3　枚");
    EXPECT_EQ(settings.positionCountBox->text(), "3");

    // Nothing was changed, so closing asks no question, puts the bars back and clears the marks.
    click(settings.closeButton);
    EXPECT_FALSE(settingsWindow());
    EXPECT_TRUE(messages.shown.isEmpty()) << "nothing to ask about";
    EXPECT_TRUE(inside(w).castingBar()->isVisible());
    EXPECT_FALSE(inside(w).arrangingToolbar()->isVisible());
    EXPECT_FALSE(inside(w).commandButton(Command::CastingSettings)->showsSelectedLook());
    // The button was pressed while its bar was hidden, and it must still come back raised.
    EXPECT_EQ(inside(w).commandButton(Command::CastingSettings)->bevel()->look, BevelLook::Raised)
        << "released while its bar was hidden";
    EXPECT_TRUE(inside(*inside(w).table()).positionCard(1)->mark().isEmpty());
    EXPECT_EQ(inside(w).startButton()->text(), "スタート") << "the casting is ready to start again";
    EXPECT_EQ(castingFile(1), stored);
}

TEST_F(CastingSettingsTest, RunesAreChosenByClickingThem) {
    saveCasting(1);
    CastingSettingsWindow& settings = open(1);
    click(settings.runeButtons[24]);
    EXPECT_EQ(settings.chosenRuneCount->text(), "使用カード枚数　4　枚");
    EXPECT_TRUE(settings.runeButtons[24]->showsSelectedLook());
    click(settings.clearAllButton);
    EXPECT_EQ(settings.chosenRuneCount->text(), "使用カード枚数　0　枚");
    click(settings.chooseAllButton);
    // There are 25 rune buttons, so choosing all gives 25.
    EXPECT_EQ(settings.chosenRuneCount->text(), "使用カード枚数　25　枚");
    EXPECT_EQ(settings.runeButtons[0]->text(), "Mannaz") << "no caption in the settings";
}

TEST_F(CastingSettingsTest, UpdateLeavesTheFileAndSaveWritesWhatWasApplied) {
    saveCasting(1);
    const QByteArray stored = castingFile(1);
    CastingSettingsWindow& settings = open(1);
    retype(settings.positionCountBox, "4");
    retype(settings.meaningCardBox, "0");
    click(settings.runeButtons[24]);
    settings.lineChecks[0]->setChecked(true);
    retype(settings.lineFromBoxes[0], "1");
    retype(settings.lineToBoxes[0], "3");
    settings.meaningModeButtons[5]->setChecked(true);

    // Enter in a box applies, as 更新 does.
    QTest::keyClick(settings.lineToBoxes[0], Qt::Key_Return);
    EXPECT_FALSE(settings.hasUnappliedEdits());
    EXPECT_EQ(castingFile(1), stored) << "更新 writes nothing";
    EXPECT_EQ(settings.meaningCardBox->text(), "4") << "the box shows what was taken";
    EXPECT_TRUE(inside(*inside(*window).table()).positionCard(4)->isVisible());
    EXPECT_EQ(inside(*window).cardNumberPanel()->positionNumber()->maximum(), 4);

    click(settings.saveButton);
    const Casting saved = storedCasting(1);
    EXPECT_EQ(saved.positionCount, 4);
    EXPECT_EQ(saved.meaningCardPosition, 4);
    // Card numbers count from 1 while the buttons count from 0, so button 24 stored as 25.
    EXPECT_EQ(saved.cardSet, (std::vector<int>{1, 2, 3, 25}));
    EXPECT_EQ(saved.lines[0], (CastingLine{1, 3, true}));
    EXPECT_EQ(saved.meaningDisplay, (MeaningDisplay{MeaningArea::UpperBar, true}));
    // The message comes from saveCasting's default casting and is not touched by this window.
    EXPECT_EQ(saved.message, "心を静めて") << "what this window does not edit stays";
    EXPECT_TRUE(settingsWindow()) << "保存 keeps the window open";
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Applied and not written is unsaved: 閉じる, another casting and the exit ask about it,
// and the table runs only what the file holds.
TEST_F(CastingSettingsTest, AppliedEditsAreAskedAboutOnClosingAndAtTheExit) {
    saveCasting(1);
    const QByteArray stored = castingFile(1);
    CastingSettingsWindow& settings = open(1);
    retype(settings.positionCountBox, "2");
    // The edit is applied but not written; Discard drops it and the table falls back to the file's
    // 3 positions.
    click(settings.applyButton);
    messages.saveChoices = {SaveChoice::Discard};
    click(settings.closeButton);
    EXPECT_EQ(messages.shown, QStringList{"キャスティング設定　[1] 占1\r\n変更を保存しますか？"});
    EXPECT_EQ(castingFile(1), stored);
    settle();
    EXPECT_EQ(window->engine().casting()->positionCount, 3) << "the table runs the file's";
    // Opening the window again reads from the file, not from the dropped edit.
    EXPECT_EQ(open(1).positionCountBox->text(), "3");

    retype(settingsWindow()->positionCountBox, "2");
    click(settingsWindow()->applyButton);
    messages.shown.clear();
    messages.saveChoices = {SaveChoice::Cancel};
    EXPECT_FALSE(window->closeCastingEditors()) << "another casting waits for the answer";
    messages.saveChoices = {SaveChoice::Save};
    // Exiting asks again; Save writes the 2 positions to the file.
    window->exitProgram();
    EXPECT_EQ(messages.shown,
              QStringList(2, "キャスティング設定　[1] 占1\r\n変更を保存しますか？"));
    EXPECT_EQ(storedCasting(1).positionCount, 2);
}

// The user is told of the failure; the edits stay, and closing asks about them.
TEST_F(CastingSettingsTest, AFailedSaveLeavesTheEditsUnsaved) {
    saveCasting(1);
    CastingSettingsWindow& settings = open(1);
    // A folder in the file's place: the write cannot replace it.
    QFile::remove(folder.path("DATA/SP1.DAT"));
    // Removing the file and making a folder of that name makes the save fail while the window
    // stays open.
    ASSERT_TRUE(QDir(folder.path("DATA")).mkdir("SP1.DAT"));
    retype(settings.positionCountBox, "2");
    click(settings.saveButton);
    // The only message shown is the failure; the edit stays unsaved.
    ASSERT_EQ(messages.shown.size(), 1) << "the write failure";
    messages.shown.clear();
    messages.saveChoices = {SaveChoice::Cancel};
    click(settings.closeButton);
    EXPECT_EQ(messages.shown, QStringList{"キャスティング設定　[1] 占1\r\n変更を保存しますか？"});
    ASSERT_TRUE(settingsWindow());
    // Discard closes the window so the test ends with it shut.
    messages.saveChoices = {SaveChoice::Discard};
    click(settings.closeButton);
}

// The places are saved with the table they were put on: a layout saved after the table
// grew loads where it was put, and an editor opened after a resize starts from the file.
TEST_F(CastingSettingsTest, ALayoutFollowsTheTableItWasPutOn) {
    // With automatic adjustment on, saved positions follow the size of the table they were laid
    // out on.
    program.settings.autoAdjustPositions = 1;
    saveCasting(1);
    CastingSettingsWindow& settings = open(1);
    // The table grows by 200x100, and the card's centre is taken as shown at that size.
    window->resize(window->size() + QSize(200, 100));
    settle();
    const QSize grown = inside(*window).table()->tableSize();
    CardSurface* card = inside(*inside(*window).table()).positionCard(2);
    const QPoint shown = card->pos() + QPoint(card->width() / 2, card->height() / 2);
    click(settings.saveButton);
    // Loaded for the grown size, position 2's centre is exactly where the card stood when saved.
    EXPECT_EQ(loadCasting(1, program.settings, grown).casting.position(2).centre, shown);

    click(settings.closeButton);
    window->showCastingDescription();
    window->resize(window->size() - QSize(200, 100));
    settle();
    window->openCastingSettings();
    // After the table shrinks, the settings window opens from the file. The card then stands where
    // the file puts it for the smaller table.
    const QSize shrunk = inside(*window).table()->tableSize();
    EXPECT_EQ(card->pos() + QPoint(card->width() / 2, card->height() / 2),
              loadCasting(1, program.settings, shrunk).casting.position(2).centre);
}

// The slot goes by the name given here; a casting is not applied without one.
TEST_F(CastingSettingsTest, TheNameBoxNamesTheSlotInTheRegistry) {
    // The fixed clock makes the time in the save title known (18:42).
    testing::FixedClock clock;
    program.settings.castingNames[11].clear();
    load();
    CastingSettingsWindow& settings = open(11);
    EXPECT_EQ(settings.nameBox->text(), "");
    for (int rune : {0, 1, 2})
        click(settings.runeButtons[rune]);
    retype(settings.positionCountBox, "3");
    // The name box is empty, so the save is refused with a message, and no file or title change
    // follows.
    click(settings.saveButton);
    EXPECT_EQ(messages.shown, QStringList{"「キャスティング名称」を入力して下さい。"});
    EXPECT_FALSE(QFile::exists(folder.path("DATA/SP11.DAT")));
    EXPECT_EQ(settings.windowTitle(), "キャスティング設定　[11]") << "no word of a save refused";

    settings.nameBox->setText("三枚引き");
    click(settings.saveButton);
    // A named save also sets the registry name, marks the names as changed, renames the bar button
    // and stores the name in the file.
    EXPECT_EQ(program.settings.castingNames[11], "三枚引き");
    EXPECT_TRUE(program.castingNamesChanged) << "the settings keep it at the exit";
    EXPECT_EQ(inside(*window).castingButton(11)->text(), "三枚引き");
    EXPECT_EQ(storedCasting(11).name, "三枚引き");
    EXPECT_EQ(settings.windowTitle(),
              "キャスティング設定　[11] 三枚引き － SP11.DAT に保存しました（18:42）");
}

TEST_F(CastingSettingsTest, AChangeForbiddenSlotOpensWithAWarningAndWritesNothing) {
    saveCasting(1);
    // Slot 1 is marked locked in the settings before the window opens.
    program.settings.castingLocked[1] = 1;
    const QByteArray stored = castingFile(1);
    CastingSettingsWindow& settings = open(1);
    // Opening a locked slot warns at once but still opens the window.
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.front(), "このキャスティングは変更禁止になっています。");

    messages.shown.clear();
    retype(settings.positionCountBox, "2");
    // Saving a locked slot writes nothing and says so in exactly one message.
    click(settings.saveButton);
    EXPECT_EQ(castingFile(1), stored);
    EXPECT_EQ(messages.shown.size(), 1) << "the refusal is said";
    EXPECT_EQ(settings.windowTitle(), "キャスティング設定　[1] 占1") << "and no word of a save";
}

TEST_F(CastingSettingsTest, ARefusedEntryIsSaidAndNothingIsApplied) {
    saveCasting(1);
    CastingSettingsWindow& settings = open(1);
    // -3 is outside 0 to 78. The whole entry is refused, so the valid position count of 2 typed
    // after it is not applied either.
    retype(settings.labelCountBox, "-3");
    retype(settings.positionCountBox, "2");
    click(settings.saveButton);

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.front(), "「表示ラベル数」には 0～78 の数を入力して下さい。");
    EXPECT_EQ(storedCasting(1).positionCount, 3);
    EXPECT_TRUE(inside(*inside(*window).table()).positionCard(3)->isVisible());
    // Focus goes back to the box that was refused.
    EXPECT_EQ(QApplication::focusWidget(), settings.labelCountBox);
}

TEST_F(CastingSettingsTest, EditsNotAppliedAreAskedAboutOnClosing) {
    saveCasting(1);
    struct Case {
        SaveChoice choice;
        bool staysOpen;
        int storedPositions;
    };
    // Save comes last because it writes 2 positions to the file. The earlier cases check that the
    // file still holds 3.
    const Case cases[] = {
        {SaveChoice::Cancel, true, 3},
        {SaveChoice::Discard, false, 3},
        {SaveChoice::Save, false, 2},
    };
    for (const Case& c : cases) {
        // Each case reuses the open table and opens the window again on slot 1.
        CastingSettingsWindow& settings = open(1);
        retype(settings.positionCountBox, "2");
        messages.shown.clear();
        messages.saveChoices = {c.choice};
        click(settings.closeButton);
        EXPECT_EQ(messages.shown,
                  QStringList{"キャスティング設定　[1] 占1\r\n変更を保存しますか？"});
        EXPECT_EQ(settingsWindow() != nullptr, c.staysOpen) << int(c.choice);
        EXPECT_EQ(storedCasting(1).positionCount, c.storedPositions) << int(c.choice);
        // A window left open by Cancel is closed with Discard so the next case starts from a
        // closed window.
        if (c.staysOpen) {
            messages.saveChoices = {SaveChoice::Discard};
            click(settings.closeButton);
        }
    }
}

TEST_F(CastingSettingsTest, ACardMovedOnTheTableIsAnEditToAskAbout) {
    saveCasting(1);
    open(1);
    CardSurface* card = inside(*inside(*window).table()).positionCard(2);
    // The drag starts at (2, 2) on card 2. The move event is built by hand so it carries the held
    // left button.
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 50), card->mapToGlobal(QPointF(40, 50)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &move);
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(40, 50));
    const QPoint dropped = card->pos();

    messages.saveChoices = {SaveChoice::Save};
    click(settingsWindow()->closeButton);
    ASSERT_EQ(messages.shown, QStringList{"キャスティング設定　[1] 占1\r\n変更を保存しますか？"});
    // A card's stored centre is its top left plus half its size.
    EXPECT_EQ(storedCasting(1).position(2).centre,
              dropped + QPoint(card->width() / 2, card->height() / 2));
}

TEST_F(CastingSettingsTest, ChoosingAnotherCastingSettlesTheOneBeingMade) {
    saveCasting(1);
    saveCasting(2);
    CastingSettingsWindow& settings = open(1);
    retype(settings.positionCountBox, "2");
    messages.saveChoices = {SaveChoice::Cancel};
    // Cancel leaves the window open; Discard then lets closeCastingEditors close it and return
    // true.
    window->closeCastingEditors();
    EXPECT_TRUE(settingsWindow()) << "キャンセル keeps the casting being made";
    messages.saveChoices = {SaveChoice::Discard};
    EXPECT_TRUE(window->closeCastingEditors());
    EXPECT_FALSE(settingsWindow());
}

TEST_F(CastingSettingsTest, ArrowKeysStayInTheLabelTextBoxWhileItHasTheKeys) {
    saveCastingWithLabels(1);
    open(1);
    TableWindow& w = *window;
    // Choosing the labels part makes a click on a label select it into the card number panel.
    QTest::mouseClick(inside(w).arrangingToolbar()->partButton(ArrangedPart::Labels),
                      Qt::LeftButton);
    TableLabel* label = inside(*inside(w).table()).positionLabel(1);
    ASSERT_TRUE(label->isVisible());
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(1, 1));
    QLineEdit* text = inside(w).cardNumberPanel()->labelTextBox();
    EXPECT_EQ(inside(w).cardNumberPanel()->labelNumber()->value(), 1);
    EXPECT_EQ(text->text(), label->text());

    const QPoint before = label->pos();
    w.activateWindow();
    text->setFocus();
    // While the text box has the keys, End and Left move its cursor and leave the label where it
    // is.
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Left);
    EXPECT_EQ(label->pos(), before);
    inside(w).table()->setFocus();
    // With the keys on the table, Left moves the chosen label 1 pixel to the left.
    QTest::keyClick(inside(w).table(), Qt::Key_Left);
    EXPECT_EQ(label->pos(), before - QPoint(1, 0));
}

TEST_F(CastingSettingsTest, ALabelWithLoneBracketsKeepsItsRecordWhole) {
    saveCastingWithLabels(1);
    open(1);
    TableWindow& w = *window;
    QTest::mouseClick(inside(w).arrangingToolbar()->partButton(ArrangedPart::Labels),
                      Qt::LeftButton);
    TableLabel* label = inside(*inside(w).table()).positionLabel(1);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(1, 1));
    QLineEdit* text = inside(w).cardNumberPanel()->labelTextBox();
    text->selectAll();
    // The label shows the half-width brackets as typed.
    QTest::keyClicks(text, "a]b[c");
    EXPECT_EQ(label->text(), "a]b[c");
    const Casting before = storedCasting(1);
    click(settingsWindow()->saveButton);

    const Casting saved = storedCasting(1);
    EXPECT_EQ(saved.position(1).label, "a］b［c");
    EXPECT_EQ(saved.position(2).label, "位置2") << "the fields after it stay in their places";
    EXPECT_EQ(saved.position(2).labelCentre, before.position(2).labelCentre);
    EXPECT_EQ(saved.position(3).centre, before.position(3).centre);
    EXPECT_EQ(saved.message, before.message);
}

TEST_F(CastingSettingsTest, ACastingIsMadeInAnEmptySlot) {
    load();
    CastingSettingsWindow& settings = open(11);
    // Slot 11 has no file until 保存.
    EXPECT_FALSE(QFile::exists(folder.path("DATA/SP11.DAT")));
    for (int rune : {0, 1, 2})
        click(settings.runeButtons[rune]);
    retype(settings.positionCountBox, "3");
    retype(settings.labelCountBox, "3");
    click(settings.applyButton);
    // Applying a new casting lays it out from the reset layout, which puts card 3 at (10, 90).
    EXPECT_EQ(inside(*inside(*window).table()).positionCard(3)->pos(), QPoint(10, 90))
        << "a new casting starts from the reset layout";
    click(settings.saveButton);
    click(settings.closeButton);

    const CastingRead read = loadCasting(11, program.settings, {800, 480});
    ASSERT_EQ(read.status, CastingRead::Status::Read);
    EXPECT_EQ(read.casting.deckKind, DeckKind::Rune);
    EXPECT_EQ(read.casting.positionCount, 3);
    // Labels not typed take the default text, for example "3 番目のルーン" for position 3.
    EXPECT_EQ(read.casting.position(3).label, "3 番目のルーン");
    EXPECT_EQ(inside(*window).startButton()->text(), "スタート");
}

// 意味表示 shows the meaning area of the way chosen in the window, applied or not.
TEST_F(CastingSettingsTest, TheMeaningAreaShownIsTheOneChosenInTheWindow) {
    saveCasting(1);
    CastingSettingsWindow& settings = open(1);
    // Mode button 5 is chosen but not applied; the meaning area shown still follows it.
    settings.meaningModeButtons[5]->setChecked(true);
    QTest::mouseClick(inside(*window).arrangingToolbar()->partButton(ArrangedPart::MeaningArea),
                      Qt::LeftButton);
    EXPECT_TRUE(inside(*inside(*window).table()).upperMeaningBar()->isVisible());
    EXPECT_EQ(inside(*inside(*window).table()).upperMeaningCaption()->text(), "意味");
    EXPECT_FALSE(inside(*inside(*window).table()).meaningPanel()->isVisible());
    // Mode button 3 moves the area to the lower bar and hides the upper one.
    settings.meaningModeButtons[3]->setChecked(true);
    EXPECT_TRUE(inside(*inside(*window).table()).lowerMeaningBar()->isVisible());
    EXPECT_FALSE(inside(*inside(*window).table()).upperMeaningBar()->isVisible());
}

// The arranging bars take the common font, as the rest of the table window does.
TEST_F(CastingSettingsTest, TheArrangingBarsTakeTheCommonFont) {
    // fontSizes[0] is the common font size, and every arranging control is expected to use it.
    program.settings.fontSizes[0] = 14;
    TableWindow& w = load();
    const QWidget* controls[] = {
        inside(w).arrangingToolbar()->partButton(ArrangedPart::Cards),
        inside(w).arrangingToolbar()->actionButton(ArrangingToolbar::Action::Reset),
        inside(w).arrangingToolbar()->positionReadout(),
        inside(w).cardNumberPanel()->optionButton(CardNumberPanel::Option::Disabled),
        inside(w).cardNumberPanel()->positionNumber(),
        inside(w).cardNumberPanel()->labelTextBox(),
    };
    for (const QWidget* control : controls)
        EXPECT_EQ(control->font().pointSizeF(), 14) << control->metaObject()->className();
}

TEST_F(CastingSettingsTest, ATarotCastingIsNotOpenedForRunes) {
    // A casting marked as tarot is written to slot 1.
    saveCasting(1, {}, [](Casting& casting) { casting.deckKind = DeckKind::Tarot; });
    const QByteArray stored = castingFile(1);
    load();
    QTest::mousePress(inside(*window).castingButton(1), Qt::LeftButton);
    settle();
    messages.shown.clear();
    // The settings window refuses the tarot casting with a message, keeps the casting bar shown
    // and leaves the file as it was.
    window->openCastingSettings();
    EXPECT_FALSE(settingsWindow());
    EXPECT_EQ(messages.shown, QStringList{"ヴェロリンのファイルではありません。"});
    EXPECT_TRUE(inside(*window).castingBar()->isVisible());
    EXPECT_EQ(castingFile(1), stored);
}

} // namespace
} // namespace vellorin
