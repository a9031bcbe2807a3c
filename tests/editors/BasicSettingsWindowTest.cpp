/*
 * Drives the basic settings window through its buttons, keys and lists as a user would. It runs
 * over a scratch program folder with scripted message answers and dialogs and a fixed clock. Edits
 * on the registry, parameter and screen pages stay in the window until 保存 copies them into
 * program.settings and writes DATA/Rune.DAT. Colour choices are the exception and reach the
 * settings at once. A refused timing stops the whole save. The delete and survey buttons also save
 * the pending edits, then act on the DATA/SP<n>.DAT files and reread the slot names from them;
 * copy reads them back after copying.
 */
#include "editors/BasicSettingsWindow.h"

#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "editors/CastingEditSession.h"
#include "editors/ColourSample.h"
#include "platform/ProgramFolder.h"
#include "support/FixedClock.h"
#include "support/OwnFileSystem.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedMessages.h"
#include "widgets/LabelButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// Slot button backgrounds, as the tests on castingLocked show: red marks a locked slot and dark
// grey an unlocked one.
constexpr QColor red(255, 0, 0);
constexpr QColor darkGrey(64, 64, 64);

// The basic settings window on its own, over a scratch program folder with slots named
// "占<n>" and settings as a start leaves them.
class BasicSettings : public ::testing::Test {
protected:
    // Every slot gets the name 占<n>, so a test can tell a name read from a file from one kept only
    // in the settings. shuffleTimeLimit is kept in hundredths of the seconds its box shows, so
    // 6000 appears as 60.
    BasicSettings() {
        SettingsRecord& s = program.settings;
        for (int slot = 1; slot <= castingSlotCount; ++slot)
            s.castingNames[slot] = QStringLiteral("占%1").arg(slot);
        s.cardDelay = 3000;
        s.shuffleDelay = 2000;
        s.moveFrames = 24;
        s.shuffleTimeLimit = 6000;
        s.saveHistory = 1;
        s.motionAndSound = 1;
        s.backgroundNumber = 2;
        // The CRLF in the title must show as a single line break in the startup message box.
        s.tableTitle = "ルーン占い\r\nようこそ";
        // Mode 13 is the value the inverted toggle swaps with 6.
        s.lineDrawMode = "13";
        s.tableBackColour = "0";
        s.labelBackStyle = "0";
        // Every font slot starts at the fixture font's family and 9 points, so a slot that was
        // changed stands out.
        for (int slot = 0; slot < fontSlotCount; ++slot) {
            s.fontNames[slot] = font.family();
            s.fontSizes[slot] = 9;
        }
    }
    // window is a QPointer, so a test that deletes the window itself, or a window gone by closing,
    // leaves it null and this delete does nothing.
    ~BasicSettings() override { delete window; }

    // load fills the controls from program.settings, so a test must change settings before calling
    // open for the window to show them.
    BasicSettingsWindow& open() {
        window = new BasicSettingsWindow(program, nullptr);
        window->load();
        return *window;
    }

    static void press(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void tick(QCheckBox* check) {
        // Clicks 8 pixels in from the left at mid-height, where the box itself is drawn, rather
        // than at the widget's centre.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    }
    static void type(QLineEdit* box, const QString& text) {
        // Clears and retypes through key events, so the box goes through the same edits that
        // typing makes.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void choose(QListWidget* list, int row) {
        // Scrolling first brings the row into the viewport, so the click at the centre of its
        // rectangle lands on it even for rows below the visible ones.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // A casting saved in the slot under its registry name.
    void saveCastingIn(int slot) {
        // The casting is written under whatever name program.settings holds for the slot at that
        // moment. The survey and copy tests read that name back later.
        Casting casting;
        casting.deckKind = DeckKind::Rune;
        casting.message = QStringLiteral("心を静めて");
        ASSERT_TRUE(saveCasting(slot, casting, program.settings, tableSize));
    }
    // The scratch folder starts without DATA/Rune.DAT, so its presence tells whether any save
    // wrote the settings.
    bool settingsWritten() const { return QFile::exists(folder.path("DATA/Rune.DAT")); }
    // Reads the file rather than program.settings, so a test can compare what is in memory with
    // what was written.
    SettingsRecord savedSettings() const {
        SettingsRecord saved;
        EXPECT_TRUE(loadSettings(saved));
        return saved;
    }
    QStringList slotTexts() const {
        // The 50 buttons of the page shown; slotButtons is counted from 1.
        QStringList texts;
        for (int i = 1; i <= 50; ++i)
            texts << window->slotButtons[i]->text();
        return texts;
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::FixedClock clock;
    testing::ScriptedDialogs dialogs;
    ProgramData program;
    QFont font{QStringLiteral("IPAMincho"), 9};
    // The table size passed to saveCasting and CastingEditSession.
    QSize tableSize{800, 480};
    QPointer<BasicSettingsWindow> window;
};

// The controls Tab stops at, from the focused one round to it again.
QList<QWidget*> tabWalk() {
    // The walk starts at the widget that has focus and ends when Tab comes back to it. The
    // 500-step bound turns a focus cycle that never closes into a failure instead of a hang.
    QList<QWidget*> walked{QApplication::focusWidget()};
    for (int step = 0; step < 500; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == walked.front())
            return walked;
        walked << QApplication::focusWidget();
    }
    ADD_FAILURE() << "Tab never came back round";
    return walked;
}

// On each page the walk starts from closeButton, so walked[0] is close and the last stops lead
// back round to it.
TEST_F(BasicSettings, TabReachesEveryButtonOfEachPageAndEndsOnTheBottomRow) {
    BasicSettingsWindow& w = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (LabelButton* page : {w.registryPageButton, w.parameterPageButton, w.screenPageButton}) {
        press(page);
        w.closeButton->setFocus();
        const QList<QWidget*> walked = tabWalk();
        // Every visible, enabled LabelButton on the page must be one of the Tab stops.
        for (LabelButton* button : w.findChildren<LabelButton*>())
            if (button->isVisibleTo(&w) && button->isEnabled())
                EXPECT_TRUE(walked.contains(button))
                    << page->text().toStdString() << ": " << button->text().toStdString();
        // From the first control on, each next one in the same group stands further right on
        // the same row or on a lower row.
        for (qsizetype i = 2; i < walked.size(); ++i) {
            // The check starts at index 2 because stop 1 is the jump from close to the first
            // control, which this order rule does not cover.
            const QRect before = walked[i - 1]->geometry();
            const QRect next = walked[i]->geometry();
            // Two stops share a row when their tops differ by less than half the earlier one's
            // height. For example, tops of 134 and 140 with a height of 15 differ by 6, which is
            // under 7.
            const bool sameRow = std::abs(next.top() - before.top()) < before.height() / 2;
            // Only neighbours with the same parent are compared, since geometry is relative to the
            // parent.
            if (walked[i]->parentWidget() == walked[i - 1]->parentWidget())
                EXPECT_TRUE(sameRow ? next.left() > before.left() : next.top() > before.top())
                    << page->text().toStdString() << ": stop " << i;
        }
        // walked.mid(size - 4) holds the four stops before Tab returns to close, and walked.mid(0,
        // 1) is close itself, so the five together must read from left to right.
        const QList<QWidget*> bottomRow{w.registryPageButton, w.parameterPageButton,
                                        w.screenPageButton, w.saveButton, w.closeButton};
        EXPECT_EQ(walked.mid(walked.size() - 4) + walked.mid(0, 1), bottomRow)
            << page->text().toStdString()
            << ": the buttons along the bottom come last, from the left";
    }
}

TEST_F(BasicSettings, OpensOnTheFirstRegistryPageWithNothingSelected) {
    // Slot 3 is locked so its red background can be checked against slot 4, which is unlocked.
    program.settings.castingLocked[3] = 1;
    BasicSettingsWindow& w = open();

    EXPECT_EQ(w.windowTitle(), "基本設定");
    EXPECT_EQ(w.frameGeometry().size(), QSize(710, 499));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed size";
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.registryPage->isVisible());
    EXPECT_FALSE(w.parameterPage->isVisible());
    EXPECT_FALSE(w.screenPage->isVisible());
    // Page 0 shows slots 1–50, and a selection of 0 means no slot is chosen.
    EXPECT_EQ(w.registryPageShown(), 0);
    EXPECT_EQ(w.registrySelection(), 0);
    EXPECT_EQ(w.registryNameBox->text(), "");
    EXPECT_EQ(w.slotNumbers[0]->text(), "1");
    EXPECT_EQ(w.slotNumbers[49]->text(), "50");
    EXPECT_EQ(w.slotButtons[7]->text(), "占7");
    EXPECT_EQ(w.slotButtons[7]->geometry(), QRect(164, 134, 113, 15)) << "row 2, column 3";
    EXPECT_EQ(w.slotButtons[3]->palette().color(QPalette::Window), red);
    EXPECT_EQ(w.slotButtons[4]->palette().color(QPalette::Window), darkGrey);
    // There are five registry pages of 50 slots, the last labelled 201 ～ 250, matching the 250
    // rows of each copy list.
    EXPECT_EQ(w.registryPageButtons[4]->text(), "201 ～ 250");
    for (QComboBox* list : {w.copySourceList, w.copyTargetList}) {
        EXPECT_EQ(list->count(), 250);
        // Copy list rows count from 0, so row 11 is slot 12, written as [12] followed by the
        // slot's name.
        EXPECT_EQ(list->itemText(11), "[12] 占12");
        EXPECT_EQ(list->currentIndex(), -1) << "nothing chosen";
    }
    EXPECT_EQ(w.timingBox(Timing::ShuffleTime)->text(), "60");
    // backgroundNumber 2 shows as BACK03.BMP. In the save test, choosing index 9 stores 9, so the
    // combo index is the stored number.
    EXPECT_EQ(w.backgroundChoice->currentText(), "BACK03.BMP");
    EXPECT_EQ(w.startupMessageBox->toPlainText(), "ルーン占い\nようこそ");

    press(w.screenPageButton);
    EXPECT_TRUE(w.screenPage->isVisible());
    EXPECT_FALSE(w.registryPage->isVisible());
    // The screen page lists 29 colour items and 18 font slots, and row 17 is the last font slot.
    EXPECT_EQ(w.colourList->count(), 29);
    EXPECT_EQ(w.fontSlotList->count(), 18);
    EXPECT_EQ(w.fontSlotList->item(17)->text(), "キャスティング説明");
}

// A number outside a box's range is pulled into it rather than refused. 2000 frames becomes 1000,
// 99.6 rounds to 100, and 12.5 seconds becomes 1250 hundredths.
TEST_F(BasicSettings, SaveStoresTheTypedParametersAndWritesThem) {
    BasicSettingsWindow& w = open();
    press(w.parameterPageButton);
    type(w.timingBox(Timing::CardDelay), "99.6");
    type(w.timingBox(Timing::ShuffleDelay), "0");
    type(w.timingBox(Timing::MoveFrames), "2000");
    type(w.timingBox(Timing::ShuffleTime), "12.5");
    // The ticks flip saveHistory from the fixture's 1 to 0 and set keepWindowSize to 1.
    tick(w.saveHistoryCheck);
    tick(w.keepWindowSizeCheck);
    w.backgroundChoice->setCurrentIndex(9);
    w.startupMessageBox->clear();
    QTest::keyClicks(w.startupMessageBox, "Vellorin");
    // The Return typed here must reach tableTitle as CRLF.
    QTest::keyClick(w.startupMessageBox, Qt::Key_Return);
    QTest::keyClicks(w.startupMessageBox, "welcome");
    QSignalSpy applied(&w, &BasicSettingsWindow::settingsApplied);
    // The title changes only after a save that succeeds. It gains the file name and the time from
    // the FixedClock.
    EXPECT_EQ(w.windowTitle(), "基本設定");
    press(w.saveButton);
    EXPECT_EQ(w.windowTitle(), "基本設定 － Rune.DAT に保存しました（18:42）");

    // The same values must be in memory and in the file read back.
    for (const SettingsRecord& s : {program.settings, savedSettings()}) {
        EXPECT_EQ(s.cardDelay, 100);
        EXPECT_EQ(s.shuffleDelay, 0);
        EXPECT_EQ(s.moveFrames, 1000);
        EXPECT_EQ(s.shuffleTimeLimit, 1250);
        EXPECT_EQ(s.saveHistory, 0);
        EXPECT_EQ(s.keepWindowSize, 1);
        EXPECT_EQ(s.motionAndSound, 1);
        EXPECT_EQ(s.backgroundNumber, 9);
        EXPECT_EQ(s.tableTitle, "Vellorin\r\nwelcome");
    }
    // settingsApplied fires once for the save, and no message box was shown.
    EXPECT_EQ(applied.size(), 1);
    EXPECT_EQ(messages.shown, QStringList{});
}

// Ctrl+S from a box still being typed in is "保存"; Esc then closes as "閉じる" does.
TEST_F(BasicSettings, CtrlSSavesFromTheBoxBeingTypedInAndEscCloses) {
    // A QPointer, because Esc may delete the window. The last check accepts either a deleted
    // window or a hidden one.
    QPointer<BasicSettingsWindow> w = &open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    press(w->parameterPageButton);
    type(w->timingBox(Timing::CardDelay), "42");
    QSignalSpy applied(w.data(), &BasicSettingsWindow::settingsApplied);
    // Ctrl+S goes to the line edit that still holds the typed text, so the shortcut has to reach
    // the window from a focused child and take that text with it.
    QTest::keyClick(w->timingBox(Timing::CardDelay), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(applied.size(), 1);
    EXPECT_EQ(savedSettings().cardDelay, 42);
    QTest::keyClick(w->timingBox(Timing::CardDelay), Qt::Key_Escape);
    EXPECT_TRUE(!w || !w->isVisible());
}

// Each refusal names the box and its range and brings the parameter page forward. Nothing is
// stored, not even the lock and the history tick made before the save.
TEST_F(BasicSettings, ANegativeOrNonNumericTimingIsRefusedAndNothingIsStored) {
    const struct {
        Timing timing;
        const char* typed;
        const char* message;
    } cases[] = {
        {Timing::CardDelay, "-5", "カード動作遅延 には 0 ～ 100000000 の数を入力して下さい。"},
        {Timing::MoveFrames, "-3", "カード移動フレーム数 には 0 ～ 1000 の数を入力して下さい。"},
        {Timing::ShuffleTime, "十秒",
         "シャッフル終了時間（秒） には 0 ～ 600 の数を入力して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.shown.clear();
        // Each round opens a fresh window over the unchanged settings; it is deleted at the end of
        // the round.
        BasicSettingsWindow& w = open();
        press(w.slotButtons[2]);
        press(w.lockButton);
        tick(w.saveHistoryCheck);
        w.timingBox(c.timing)->setText(QString::fromUtf8(c.typed));
        press(w.saveButton);

        EXPECT_EQ(messages.shown, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(w.parameterPage->isVisible()) << "the refused box is shown";
        EXPECT_EQ(program.settings.castingLocked[2], 0);
        EXPECT_EQ(program.settings.saveHistory, 1);
        EXPECT_EQ(program.settings.cardDelay, 3000);
        // No settings file appears, so the refused save wrote nothing.
        EXPECT_FALSE(settingsWritten());
        // The QPointer goes null here, so the fixture's own delete finds nothing left.
        delete window;
    }
}

// Close drops the parameter and registry edits. The colour chosen on the screen page is already in
// program.settings as 255, the value red gives, yet it is not written to the file.
TEST_F(BasicSettings, CloseDropsTheEditsButColoursStayInMemoryUnwritten) {
    BasicSettingsWindow& w = open();
    press(w.parameterPageButton);
    tick(w.saveHistoryCheck);
    tick(w.stretchBackgroundCheck);
    type(w.timingBox(Timing::CardDelay), "5");
    press(w.screenPageButton);
    choose(w.colourList, 0);
    // Palette boxes are indexed as 3 × row + column, so this is box 8.
    press(w.paletteBoxes[3 * 2 + 2]); // red
    press(w.registryPageButton);
    press(w.slotButtons[1]);
    press(w.lockButton);
    press(w.closeButton);

    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(program.settings.saveHistory, 1);
    EXPECT_EQ(program.settings.stretchBackground, 0);
    EXPECT_EQ(program.settings.cardDelay, 3000);
    EXPECT_EQ(program.settings.castingLocked[1], 0);
    EXPECT_EQ(program.settings.tableBackColour, "255") << "the colour is the settings' at once";
    EXPECT_FALSE(settingsWritten());
}

// Colours are stored as the decimal of red + 256 × green + 65536 × blue. For example, 128, 128,
// 255 gives 128 + 32768 + 16711680 = 16744576.
TEST_F(BasicSettings, APaletteColourMakesABackgroundOpaqueAndTransparentTakesItBack) {
    BasicSettingsWindow& w = open();
    QSignalSpy coloursChanged(&w, &BasicSettingsWindow::coloursChanged);
    press(w.screenPageButton);
    // The page gives the colour list the focus, which makes its first row current.
    for (QListWidget* list : {w.colourList, w.fontSlotList}) {
        // These focus events make a row current without a click. The palette and size buttons must
        // still do nothing, because only a row chosen with the mouse counts.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &focusIn);
    }
    press(w.paletteBoxes[0]);
    press(w.fontSizeUpButton);
    EXPECT_TRUE(coloursChanged.isEmpty()) << "no item chosen: nothing happens";
    EXPECT_EQ(program.settings.tableBackColour, "0");
    EXPECT_TRUE(w.currentFontSize->text().isEmpty()) << "no font slot chosen";
    // A label background offers the transparent toggle, not the inverted one.
    choose(w.colourList, 2); // ラベル（　背景色　）
    EXPECT_EQ(w.colourList->currentItem()->text(), "ラベル（　背景色　）");
    EXPECT_TRUE(w.transparentToggle->isVisible());
    EXPECT_FALSE(w.invertedToggle->isVisible());

    press(w.paletteBoxes[3 * 7 + 1]); // 128, 128, 255
    EXPECT_EQ(program.settings.labelBackColour, QString::number(128 + 256 * 128 + 65536 * 255));
    // Picking a colour for a label background also makes it opaque, so the style becomes 1.
    EXPECT_EQ(program.settings.labelBackStyle, "1");
    // coloursChanged fires once, for this change; the earlier press with no row fired nothing.
    EXPECT_EQ(coloursChanged.size(), 1);
    QLabel* sample = w.colourSample->text;
    EXPECT_TRUE(sample->isVisible());
    EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_TRUE(sample->autoFillBackground());
    // The sample stands on black, which is tableBackColour 0 from the fixture.
    EXPECT_EQ(w.colourSample->ground(), QColor(0, 0, 0)) << "labels stand on the table";

    // Each press flips labelBackStyle between 0 and 1, and the sample's background fill follows
    // it.
    press(w.transparentToggle);
    EXPECT_EQ(program.settings.labelBackStyle, "0");
    EXPECT_FALSE(sample->autoFillBackground());
    press(w.transparentToggle);
    EXPECT_EQ(program.settings.labelBackStyle, "1");

    choose(w.colourList, 1); // ラベル（　文字色　）: no background of its own
    EXPECT_FALSE(w.transparentToggle->isVisible());
    // ScriptedDialogs returns this colour from the next colour dialog. With the list then used up,
    // the second press acts as a cancelled dialog.
    dialogs.colours = {QColor(10, 20, 30)};
    press(w.moreColoursButton);
    // 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(program.settings.labelTextColour, QString::number(10 + 256 * 20 + 65536 * 30));
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    press(w.moreColoursButton);
    EXPECT_EQ(program.settings.labelTextColour, QString::number(10 + 256 * 20 + 65536 * 30))
        << "a cancelled dialog changes nothing";

    choose(w.colourList, 16); // 意味表示パネル背景色
    // Box 0 is white: 255 + 65280 + 16711680 = 16777215. For an item that is a background only,
    // the sample hides its text label.
    press(w.paletteBoxes[0]);
    EXPECT_EQ(program.settings.meaningPanelBackColour, "16777215");
    EXPECT_EQ(w.colourSample->ground(), QColor(Qt::white));
    EXPECT_FALSE(sample->isVisible()) << "the background alone";
}

// Only row 11, the line colour, shows the inverted toggle. The toggle swaps lineDrawMode between
// 13 and 6 and paints itself black while the line inverts.
TEST_F(BasicSettings, InvertedTogglesTheLineDrawModeOnlyForTheLine) {
    BasicSettingsWindow& w = open();
    press(w.screenPageButton);
    choose(w.colourList, 11); // ライン色
    EXPECT_TRUE(w.invertedToggle->isVisible());
    EXPECT_FALSE(w.transparentToggle->isVisible());
    EXPECT_TRUE(w.colourSample->showsLine());

    press(w.invertedToggle);
    EXPECT_EQ(program.settings.lineDrawMode, "6");
    EXPECT_TRUE(w.colourSample->lineInverts());
    EXPECT_EQ(w.invertedToggle->palette().color(QPalette::Window), QColor(Qt::black));
    press(w.invertedToggle);
    EXPECT_EQ(program.settings.lineDrawMode, "13");
    EXPECT_EQ(w.invertedToggle->palette().color(QPalette::Window), QColor(Qt::white));
    // Box 14 is yellow: 255 + 256 × 255 = 65535, with no blue.
    press(w.paletteBoxes[3 * 4 + 2]);
    EXPECT_EQ(program.settings.lineColour, QString::number(255 + 256 * 255));
    EXPECT_EQ(w.colourSample->lineColour(), QColor(255, 255, 0));

    choose(w.colourList, 12);
    EXPECT_FALSE(w.invertedToggle->isVisible());
    // A mode other than 13 or 6, set in the settings while the window is open, is left alone by
    // the toggle.
    program.settings.lineDrawMode = "4";
    choose(w.colourList, 11);
    press(w.invertedToggle);
    EXPECT_EQ(program.settings.lineDrawMode, "4") << "another mode stays";
}

// Sizes step up by 1 point and down by 0.5, so 9 → 10 → 11 → 10.5. They stay in the window until
// 保存, which then restyles the window from slot 0, the common font.
TEST_F(BasicSettings, FontSizesStepUpByAPointAndDownByHalfAndSaveReachesTheWindows) {
    BasicSettingsWindow& w = open();
    press(w.screenPageButton);
    press(w.fontSizeUpButton);
    EXPECT_EQ(w.currentFontSize->text(), "") << "no slot chosen: nothing happens";
    choose(w.fontSlotList, 0);
    EXPECT_EQ(w.currentFontName->text(), font.family());
    EXPECT_EQ(w.currentFontSize->text(), "9");
    press(w.fontSizeUpButton);
    press(w.fontSizeUpButton);
    press(w.fontSizeDownButton);
    EXPECT_EQ(w.currentFontSize->text(), "10.5");
    EXPECT_EQ(w.fontSample->font().pointSizeF(), 10.5);
    EXPECT_EQ(program.settings.fontSizes[0], 9) << "not before 保存";

    choose(w.fontSlotList, 16);
    EXPECT_EQ(w.currentFontSize->text(), "9");
    // The scripted font dialog returns this font, which sets both the name and the size of slot
    // 16.
    dialogs.fonts = {QFont(QStringLiteral("IPAGothic"), 14)};
    press(w.fontDialogButton);
    EXPECT_EQ(w.currentFontSize->text(), "14");

    press(w.saveButton);
    EXPECT_EQ(program.settings.fontSizes[0], 10.5f);
    EXPECT_EQ(program.settings.fontSizes[16], 14.0f);
    EXPECT_EQ(program.settings.fontNames[16], QFont(QStringLiteral("IPAGothic")).family());
    EXPECT_EQ(savedSettings().fontSizes[0], 10.5f);
    EXPECT_EQ(w.saveButton->font().pointSizeF(), 10.5) << "the window takes the common font";
    EXPECT_EQ(w.fontSample->font().pointSizeF(), 14) << "the sample keeps the slot's font";
}

// Surveying twice must not list any font twice, and no listed name starts with '@'.
TEST_F(BasicSettings, TheFontSurveyListsEachFontOnceAndANameGoesToTheChosenSlot) {
    BasicSettingsWindow& w = open();
    press(w.screenPageButton);
    press(w.fontSurveyButton);
    const int listed = w.fontNameList->count();
    ASSERT_GT(listed, 0);
    press(w.fontSurveyButton);
    EXPECT_EQ(w.fontNameList->count(), listed) << "a second survey lists nothing twice";
    for (int row = 0; row < listed; ++row)
        EXPECT_FALSE(w.fontNameList->item(row)->text().startsWith('@'));

    const QString name = w.fontNameList->item(listed - 1)->text();
    // A name chosen before any font slot does nothing. After slot 3 is chosen, the same name goes
    // there, and 保存 stores it in slot 3 only.
    choose(w.fontNameList, listed - 1);
    EXPECT_EQ(w.currentFontName->text(), "") << "no slot chosen: nothing happens";
    choose(w.fontSlotList, 3);
    choose(w.fontNameList, listed - 1);
    EXPECT_EQ(w.currentFontName->text(), name);
    press(w.saveButton);
    EXPECT_EQ(program.settings.fontNames[3], name);
    EXPECT_EQ(program.settings.fontNames[2], font.family());
}

// The casting editors go through the session, which reads the slot's lock from the settings.
TEST_F(BasicSettings, ASlotLockedAndSavedIsRefusedByTheCastingEditors) {
    saveCastingIn(60);
    // The file's bytes are kept to show later that the refused session wrote nothing.
    const QByteArray before = folder.readBytes("DATA/SP60.DAT");
    BasicSettingsWindow& w = open();
    // Page 1 shows slots 51–100, so slotButtons[10] is slot 60; a button's index is the slot's
    // place on its page.
    press(w.registryPageButtons[1]);
    EXPECT_EQ(w.slotNumbers[0]->text(), "51");
    EXPECT_EQ(w.slotButtons[10]->text(), "占60");
    press(w.slotButtons[10]);
    EXPECT_EQ(w.registrySelection(), 60);
    EXPECT_EQ(w.registryNameBox->text(), "占60");
    // The selected slot looks pressed. Selecting another raises it again, so slot 60 is pressed
    // once more before it is locked.
    EXPECT_EQ(w.slotButtons[10]->bevel()->look, BevelLook::Pressed);
    press(w.slotButtons[11]);
    EXPECT_EQ(w.slotButtons[10]->bevel()->look, BevelLook::Raised);
    press(w.slotButtons[10]);
    press(w.lockButton);
    EXPECT_EQ(w.slotButtons[10]->palette().color(QPalette::Window), red);
    EXPECT_EQ(program.settings.castingLocked[60], 0) << "not before 保存";

    press(w.saveButton);
    EXPECT_EQ(program.settings.castingLocked[60], 1);
    EXPECT_EQ(savedSettings().castingLocked[60], 1);
    Casting changed;
    changed.message = QStringLiteral("書き換え");
    // The session reads castingLocked from program.settings, which only the save updated.
    CastingEditSession session(program, 60, changed, tableSize);
    EXPECT_FALSE(session.save());
    EXPECT_EQ(messages.shown, QStringList{"このキャスティングは変更禁止になっています。"});
    EXPECT_EQ(folder.readBytes("DATA/SP60.DAT"), before);
}

TEST_F(BasicSettings, ChangeableRenamesTheSelectedSlotAndUnlocksIt) {
    // Slot 8 starts locked, so Changeable has to both rename it and clear the lock.
    program.settings.castingLocked[8] = 1;
    BasicSettingsWindow& w = open();
    // With no slot selected and an empty name box, the press changes nothing.
    press(w.unlockButton);
    EXPECT_EQ(slotTexts()[7], "占8") << "nothing selected: nothing happens";
    press(w.slotButtons[8]);
    w.registryNameBox->setText("三枚引き");
    press(w.unlockButton);
    EXPECT_EQ(w.slotButtons[8]->text(), "三枚引き");
    EXPECT_EQ(w.slotButtons[8]->palette().color(QPalette::Window), darkGrey);
    EXPECT_EQ(program.settings.castingNames[8], "占8") << "not before 保存";

    press(w.saveButton);
    EXPECT_EQ(program.settings.castingNames[8], "三枚引き");
    EXPECT_EQ(program.settings.castingLocked[8], 0);
    // The copy lists take the new name after the save; row 7 is slot 8.
    EXPECT_EQ(w.copySourceList->itemText(7), "[8] 三枚引き");
}

TEST_F(BasicSettings, EnterInTheNameBoxRenamesAsChangeableDoes) {
    program.settings.castingLocked[8] = 1;
    BasicSettingsWindow& w = open();
    press(w.slotButtons[8]);
    w.registryNameBox->setText("三枚引き");
    QTest::keyClick(w.registryNameBox, Qt::Key_Return);
    EXPECT_EQ(w.slotButtons[8]->text(), "三枚引き");
    EXPECT_EQ(w.slotButtons[8]->palette().color(QPalette::Window), darkGrey);
    press(w.saveButton);
    EXPECT_EQ(program.settings.castingNames[8], "三枚引き");
    EXPECT_EQ(program.settings.castingLocked[8], 0);
}

// The file buttons act on the press; the message of a refused timing takes the release, so
// each button has to come back up by itself.
TEST_F(BasicSettings, TheFileButtonsComeBackUpAfterARefusedTiming) {
    // The timing box holds -5, so every file button meets a refused save before it acts.
    saveCastingIn(5);
    BasicSettingsWindow& w = open();
    w.timingBox(Timing::CardDelay)->setText("-5");
    press(w.slotButtons[5]);
    w.copySourceList->setCurrentIndex(4);
    w.copyTargetList->setCurrentIndex(5);
    for (LabelButton* button : {w.deleteButton, w.surveyButton, w.copyButton}) {
        messages.shown.clear();
        // Only the press is sent and no release follows, so the raised look must come from the
        // button alone.
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(messages.shown.size(), 1) << "the refusal";
        EXPECT_EQ(button->bevel()->look, BevelLook::Raised) << button->text().toStdString();
    }
    // The refused delete left slot 5's file in place.
    EXPECT_TRUE(QFile::exists(folder.path("DATA/SP5.DAT")));
}

TEST_F(BasicSettings, DeletingAsksWithTheLockAndEveryAnswerSavesThePendingEditsAndOtherNames) {
    saveCastingIn(5);
    saveCastingIn(6);
    // Slots 5 and 6 have files and slot 5 is locked. The lock on slot 2 and the cleared history
    // tick are pending edits that no save has yet written.
    program.settings.castingLocked[5] = 1;
    BasicSettingsWindow& w = open();
    press(w.slotButtons[2]);
    press(w.lockButton);
    press(w.parameterPageButton);
    tick(w.saveHistoryCheck);
    press(w.registryPageButton);

    press(w.slotButtons[5]);
    // messages.answers is empty for this question, and the file stays, as with a No.
    press(w.deleteButton);
    EXPECT_EQ(messages.shown, QStringList{"占5は変更禁止になっています。削除してよろしいですか？"});
    EXPECT_TRUE(QFile::exists(folder.path("DATA/SP5.DAT"))) << "No keeps the file";
    EXPECT_EQ(savedSettings().castingLocked[2], 1) << "the pending edits are saved";
    EXPECT_EQ(savedSettings().saveHistory, 0);
    EXPECT_EQ(w.deleteButton->bevel()->look, BevelLook::Raised);

    messages.shown.clear();
    // A Yes for the next question.
    messages.answers = {true};
    press(w.slotButtons[6]);
    press(w.deleteButton);
    EXPECT_EQ(messages.shown, QStringList{"占6を削除します。よろしいですか？"});
    EXPECT_FALSE(QFile::exists(folder.path("DATA/SP6.DAT")));
    // After the delete the names are reread. Slot 6 is emptied everywhere, including the copy
    // lists. Slot 5 keeps the name in its file, and slot 9, which has no file, keeps its settings
    // name.
    EXPECT_EQ(w.slotButtons[6]->text(), "");
    EXPECT_EQ(program.settings.castingNames[6], "");
    EXPECT_EQ(savedSettings().castingNames[6], "");
    EXPECT_EQ(w.copyTargetList->itemText(5), "[6] ");
    EXPECT_EQ(w.slotButtons[5]->text(), "占5") << "the names of the files";
    EXPECT_EQ(w.slotButtons[9]->text(), "占9") << "a name given in the settings alone stays";
    EXPECT_EQ(savedSettings().castingNames[9], "占9");

    messages.shown.clear();
    // Deleting slot 6 again finds no file and says so without asking.
    press(w.slotButtons[6]);
    press(w.deleteButton);
    EXPECT_EQ(messages.shown, QStringList{"ファイルの存在を確認できません。"});
}

TEST_F(BasicSettings, AFileThatCannotBeDeletedIsNamedAndStays) {
    if (!testing::ownFileSystemFolder().isEmpty())
        programFolder = testing::ownFileSystemFolder();
    else
        saveCastingIn(4);
    // The folder path, 256 and ReadOnly are passed to the helper as they stand. When it returns
    // true the test ends here, so the delete checks run only where it returns false.
    if (testing::runAsChildOnOwnFileSystem(folder.path(""), 256, testing::OwnFileSystem::ReadOnly))
        return;
    // Yes to the delete question, so the failure message is the second one shown.
    messages.answers = {true};
    BasicSettingsWindow& w = open();
    press(w.slotButtons[4]);
    press(w.deleteButton);
    ASSERT_GE(messages.shown.size(), 2) << messages.shown.join("\n").toStdString();
    // The message holds the full path, programFolder followed by DATA/SP4.DAT, between CRLF line
    // breaks.
    EXPECT_EQ(messages.shown[1],
              "ファイルを削除できませんでした。\r\n" + programFolder +
                  "DATA/SP4.DAT\r\n"
                  "ファイルの属性が読み取り専用になっていない事を確認して下さい。");
    EXPECT_TRUE(QFile::exists(programFolder + "DATA/SP4.DAT"));
}

TEST_F(BasicSettings, TheSurveyTakesTheNamesOfTheFiles) {
    // Slot 3's file is saved under ファイブクロス and the settings name is changed afterwards, so the
    // survey has to bring the file's name back.
    program.settings.castingNames[3] = "ファイブクロス";
    saveCastingIn(3);
    // A 25-character name is written into slot 7's file but does not read back. Its button shows
    // 名称不明 and the saved name is empty.
    program.settings.castingNames[7] = QString(25, u'長');
    saveCastingIn(7);
    // SP9.DAT holds text of another version. Its button shows Erorr, while the saved name stays
    // 占9.
    folder.writeShiftJis("DATA/SP9.DAT", "[1.0][古い版]");
    program.settings.castingNames[3] = "登録だけの名前";
    // Slot 8 has no file, so the survey empties its name but keeps its lock.
    program.settings.castingLocked[8] = 1;
    BasicSettingsWindow& w = open();
    press(w.surveyButton);

    EXPECT_EQ(w.slotButtons[3]->text(), "ファイブクロス");
    EXPECT_EQ(w.slotButtons[7]->text(), "名称不明");
    EXPECT_EQ(w.slotButtons[8]->text(), "");
    EXPECT_EQ(w.slotButtons[9]->text(), "Erorr");
    const SettingsRecord saved = savedSettings();
    EXPECT_EQ(saved.castingNames[3], "ファイブクロス");
    EXPECT_EQ(saved.castingNames[7], "") << "a name too long to read back";
    EXPECT_EQ(saved.castingNames[8], "");
    EXPECT_EQ(saved.castingNames[9], "占9") << "a file of another version keeps the name";
    EXPECT_EQ(saved.castingLocked[8], 1) << "locks stay";
    EXPECT_EQ(w.copySourceList->itemText(2), "[3] ファイブクロス");
}

TEST_F(BasicSettings, CopyingOntoAnEmptySlotAsksAndTheTargetTakesTheSourcesName) {
    saveCastingIn(3);
    BasicSettingsWindow& w = open();
    // With no source chosen, copy shows no message and writes no settings.
    press(w.copyButton);
    EXPECT_EQ(messages.shown, QStringList{}) << "no source: nothing visible";
    EXPECT_FALSE(settingsWritten());

    press(w.slotButtons[3]);
    // copySourceButton puts the selected slot into the source list, and copyTargetButton does the
    // same for the target list.
    press(w.copySourceButton);
    press(w.copyButton);
    EXPECT_EQ(messages.shown, QStringList{"コピー先のファイルを指定してください。"});
    messages.shown.clear();
    press(w.slotButtons[40]);
    press(w.copyTargetButton);
    EXPECT_EQ(w.copyTargetList->currentText(), "[40] 占40");
    messages.answers = {true};
    press(w.copyButton);

    // The question names the source and target rows. Yes makes SP40.DAT a byte-for-byte copy of
    // SP3.DAT and gives slot 40 the source's name in memory, in the file, on the button and in the
    // target row.
    EXPECT_EQ(messages.shown, QStringList{"[3] 占3 を [40] 占40にコピーします。よろしいですか？"});
    EXPECT_EQ(folder.readBytes("DATA/SP40.DAT"), folder.readBytes("DATA/SP3.DAT"));
    EXPECT_EQ(program.settings.castingNames[40], "占3");
    EXPECT_EQ(savedSettings().castingNames[40], "占3");
    EXPECT_EQ(w.slotButtons[40]->text(), "占3");
    EXPECT_EQ(w.copySourceList->currentText(), "[3] 占3");
    EXPECT_EQ(w.copyTargetList->currentText(), "[40] 占3");
    EXPECT_EQ(w.copyButton->bevel()->look, BevelLook::Raised);
    // Slot 41 has no file, yet it keeps its settings name after the reread.
    EXPECT_EQ(savedSettings().castingNames[41], "占41") << "a name given in the settings alone";

    messages.shown.clear();
    // Slot 41 becomes the source, but it has no file, so the copy stops with a message.
    press(w.slotButtons[41]);
    press(w.copySourceButton);
    press(w.copyButton);
    EXPECT_EQ(messages.shown, QStringList{"コピー元のファイルが存在しません。"});
}

TEST_F(BasicSettings, CopyingOntoALockedSlotSaysSoAndKeepsTheLock) {
    saveCastingIn(3);
    saveCastingIn(40);
    program.settings.castingLocked[40] = 1;
    BasicSettingsWindow& w = open();
    // Rows 2 and 39 are slots 3 and 40.
    w.copySourceList->setCurrentIndex(2);
    w.copyTargetList->setCurrentIndex(39);
    // The target is locked, so the question takes the locked wording. With no answer scripted,
    // nothing is copied and no name is reread.
    press(w.copyButton);
    EXPECT_EQ(messages.shown,
              QStringList{
                  "[40] 占40は変更禁止になっています。[3] 占3 を上書きコピーしてよろしいですか？"});
    EXPECT_EQ(program.settings.castingNames[40], "占40") << "No copies nothing";
    EXPECT_EQ(program.settings.castingNames[41], "占41") << "nor rereads any name";

    // The lock is lifted in memory and a new window is opened, because the window reads the
    // settings when it loads.
    program.settings.castingLocked[40] = 0;
    delete window;
    BasicSettingsWindow& unlocked = open();
    unlocked.copySourceList->setCurrentIndex(2);
    unlocked.copyTargetList->setCurrentIndex(39);
    messages.shown.clear();
    press(unlocked.copyButton);
    // The target file exists, so the unlocked wording still speaks of overwriting.
    EXPECT_EQ(messages.shown,
              QStringList{"[3] 占3 を [40] 占40に上書きコピーします。よろしいですか？"});
}

TEST_F(BasicSettings, ARenameOnTheBarReachesTheWorkingNamesAndItsPagesButton) {
    BasicSettingsWindow& w = open();
    // castingRenamed changes the working name of any slot. Only slot 7 is on the page shown; slot
    // 57 is on page 2.
    w.castingRenamed(7, "改名");
    EXPECT_EQ(w.slotButtons[7]->text(), "改名");
    w.castingRenamed(57, "別の頁");
    EXPECT_EQ(slotTexts(), [] {
        QStringList texts;
        for (int i = 1; i <= 50; ++i)
            texts << (i == 7 ? QStringLiteral("改名") : QStringLiteral("占%1").arg(i));
        return texts;
    }()) << "slot 57 is not on the page shown";
    press(w.saveButton);
    EXPECT_EQ(program.settings.castingNames[57], "別の頁") << "保存 keeps the rename";
}

} // namespace
} // namespace vellorin
