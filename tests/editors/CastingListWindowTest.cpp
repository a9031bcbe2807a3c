/*
 * Drives the casting list window through its public widgets and signals, checking its layout,
 * paging, choosing, renaming, background painting and fonts. The fixture names every slot 占<n>, so
 * a button's text shows which slot it stands for. open() constructs the window and calls load(),
 * so every test calls it before reading numbers() or the window's widgets. The window is held in a
 * QPointer, so the destructor's delete becomes a no-op if the window was already destroyed
 * elsewhere. Signals are watched with QSignalSpy, and colours are read from a fresh grab of the
 * window.
 */
#include "editors/CastingListWindow.h"

#include "datafiles/ProgramData.h"
#include "support/QtPrinters.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "widgets/LabelButton.h"
#include "widgets/RenameBox.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A 1 x 1 GIF whose one pixel is red.
const QByteArray redPixelGif = QByteArray::fromHex("474946383961010001008000"
                                                   "00ff0000000000"
                                                   "2c00000000010001000002024401003b");

// The casting list on its own, over a scratch program folder with slots named "占<n>".
class CastingList : public ::testing::Test {
protected:
    CastingList() {
        // Slots are numbered from 1, so slot 53 is named 占53 and a name read back from a button
        // can be traced straight to its slot.
        for (int slot = 1; slot <= castingSlotCount; ++slot)
            program.settings.castingNames[slot] = QStringLiteral("占%1").arg(slot);
    }
    ~CastingList() override { delete list; }

    CastingListWindow& open(const QImage& topBar = {}) {
        // The window has no parent, so the fixture owns it and deletes it in its destructor. The
        // top bar picture is empty unless a test passes one.
        list = new CastingListWindow(program, nullptr, topBar, QImage());
        list->load();
        return *list;
    }

    // Collects the slot-number labels' texts in order. On page 2 the first reads 101 and the last
    // 150, so each page shows 50 slots.
    QStringList numbers() const {
        QStringList texts;
        for (const QLabel* number : list->slotNumbers)
            texts << number->text();
        return texts;
    }

    // grab() renders the widget afresh, so the colour is what the widget paints, whatever is on
    // screen at the time.
    static QColor pixel(QWidget& widget, QPoint at) {
        return widget.grab().toImage().pixelColor(at);
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    ProgramData program;
    QPointer<CastingListWindow> list;
};

TEST_F(CastingList, OpensWithTheNamesOfTheCurrentPageInAWindowOfItsOwnSize) {
    // Page 2 covers slots 101 to 150: name button i shows slot 50 × page + i, so button 1 shows
    // 占101 and button 50 shows 占150.
    program.castingPage = 2;
    CastingListWindow& l = open();

    EXPECT_EQ(l.windowTitle(), "ｷｬｽﾃｨﾝｸﾞ一覧選択");
    EXPECT_EQ(l.frameGeometry().size(), QSize(773, 329));
    // Masking the flags leaves only the window type, apart from the hint bits checked on the next
    // line.
    EXPECT_EQ(l.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(l.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(l.minimumSize(), l.maximumSize()) << "a fixed size";
    EXPECT_EQ(l.pageButtons[3]->text(), "151 ～ 200");
    EXPECT_EQ(numbers().first(), "101");
    EXPECT_EQ(numbers().last(), "150");
    EXPECT_EQ(l.nameButtons[1]->text(), "占101");
    EXPECT_EQ(l.nameButtons[50]->text(), "占150");
    EXPECT_EQ(l.nameButtons[8]->geometry(), QRect(326, 66, 121, 15)) << "row 2, column 3";

    // Equal minimum and maximum sizes make Qt clamp this resize back to the fixed size.
    l.resize(400, 200);
    EXPECT_EQ(l.frameGeometry().size(), QSize(773, 329)) << "the size is kept";
}

TEST_F(CastingList, APageButtonShowsItsSlotsAndANameIsChosenOnRelease) {
    CastingListWindow& l = open();
    QSignalSpy pageChanged(&l, &CastingListWindow::pageChanged);
    QSignalSpy chosen(&l, &CastingListWindow::nameChosen);
    QSignalSpy castingChosen(&l, &CastingListWindow::castingChosen);
    // Page button 3 selects page 3, slots 151 to 200, so name button 8 now shows slot 158.
    QTest::mouseClick(l.pageButtons[3], Qt::LeftButton);
    EXPECT_EQ(program.castingPage, 3);
    EXPECT_EQ(pageChanged.size(), 1);
    EXPECT_EQ(numbers().first(), "151");
    EXPECT_EQ(numbers().last(), "200");
    EXPECT_EQ(l.nameButtons[8]->text(), "占158");

    // nameChosen fires on the press and carries the button index 8, not slot 158. castingChosen
    // waits for the release, which also closes the list.
    QTest::mousePress(l.nameButtons[8], Qt::LeftButton);
    EXPECT_EQ(l.nameButtons[8]->bevel()->look, BevelLook::Pressed);
    EXPECT_TRUE(l.nameButtons[8]->showsSelectedLook());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 8);
    EXPECT_TRUE(castingChosen.isEmpty());

    QTest::mouseRelease(l.nameButtons[8], Qt::LeftButton);
    ASSERT_EQ(castingChosen.size(), 1);
    EXPECT_EQ(castingChosen[0][0].toInt(), 8);
    EXPECT_FALSE(l.isVisible()) << "the list closes";
}

TEST_F(CastingList, CloseRestoresThePageTheListOpenedOn) {
    program.castingPage = 2;
    CastingListWindow& l = open();
    QTest::mouseClick(l.pageButtons[4], Qt::LeftButton);
    // The spy is created after the page click, so its single signal comes from restoring page 2
    // when the list closes.
    QSignalSpy pageChanged(&l, &CastingListWindow::pageChanged);
    QTest::mouseClick(l.closeButton, Qt::LeftButton);
    EXPECT_EQ(program.castingPage, 2);
    EXPECT_EQ(pageChanged.size(), 1);
    EXPECT_FALSE(l.isVisible());
}

TEST_F(CastingList, RenamingChangesTheSlotOnlyForANewTextAndEscapeCancels) {
    CastingListWindow& l = open();
    QSignalSpy renamed(&l, &CastingListWindow::renamed);
    // On page 1, name button 3 is slot 53, so the rename must reach castingNames[53] and leave
    // castingNames[3] alone.
    QTest::mouseClick(l.pageButtons[1], Qt::LeftButton);

    // A right press opens the rename box exactly over the button, holding the button's current
    // name.
    QTest::mousePress(l.nameButtons[3], Qt::RightButton);
    EXPECT_TRUE(l.renameBox->isVisible());
    EXPECT_EQ(l.renameBox->geometry(), l.nameButtons[3]->geometry());
    EXPECT_EQ(l.renameBox->text(), "占53");
    QTest::keyClick(l.renameBox, Qt::Key_Return);
    EXPECT_FALSE(l.renameBox->isVisible());
    EXPECT_FALSE(program.castingNamesChanged) << "the same text renames nothing";

    QTest::mousePress(l.nameButtons[3], Qt::RightButton);
    l.renameBox->setText("捨てる名前");
    QTest::keyClick(l.renameBox, Qt::Key_Escape);
    EXPECT_FALSE(l.renameBox->isVisible());
    EXPECT_EQ(l.nameButtons[3]->text(), "占53");

    QTest::mousePress(l.nameButtons[3], Qt::RightButton);
    l.renameBox->setText("新しい名前");
    QTest::keyClick(l.renameBox, Qt::Key_Return);
    EXPECT_EQ(l.nameButtons[3]->text(), "新しい名前");
    EXPECT_EQ(program.settings.castingNames[53], "新しい名前");
    EXPECT_EQ(program.settings.castingNames[3], "占3");
    EXPECT_TRUE(program.castingNamesChanged);
    ASSERT_EQ(renamed.size(), 1);
    // renamed carries the button index 3, not the slot number 53.
    EXPECT_EQ(renamed[0][0].toInt(), 3);
}

TEST_F(CastingList, TheRenameBoxGoesOnAClickBesideTheNames) {
    CastingListWindow& l = open();
    const QPoint background(400, 35);
    const QPoint slotNumber = l.slotNumbers[0]->geometry().center();
    // Two points outside any name button, the window background and the first slot number. A left
    // click on either must close the box without renaming.
    for (QPoint at : {background, slotNumber}) {
        QTest::mousePress(l.nameButtons[1], Qt::RightButton);
        l.renameBox->setText("捨てる名前");
        QTest::mouseClick(&l, Qt::LeftButton, {}, at);
        EXPECT_FALSE(l.renameBox->isVisible());
    }
    QTest::mousePress(l.nameButtons[1], Qt::RightButton);
    // Pressing a page button closes the box too, and the text typed earlier never reaches slot 1.
    QTest::mousePress(l.pageButtons[0], Qt::LeftButton);
    EXPECT_FALSE(l.renameBox->isVisible());
    EXPECT_EQ(program.settings.castingNames[1], "占1");
}

TEST_F(CastingList, TheLastBackgroundFormatFoundIsStretchedAndTheNumbersReadOnIt) {
    QImage dark(8, 8, QImage::Format_RGB32);
    dark.fill(QColor(20, 10, 40));
    QImage green(32, 27, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Both a GIF and a BMP named MENU_BK are written. The painted background is the BMP's dark
    // colour, so the BMP is the file taken.
    folder.writeBytes("PICT/MENU_BK.GIF", redPixelGif);
    ASSERT_TRUE(dark.save(folder.path("PICT/MENU_BK.BMP"), "BMP"));

    CastingListWindow& l = open(green);
    EXPECT_EQ(pixel(l, {400, 35}), QColor(20, 10, 40));
    // A dark pixel near the bottom-right corner shows that the 8 x 8 picture is stretched over the
    // whole window.
    EXPECT_EQ(pixel(l, {l.width() - 1, l.height() - 30}), QColor(20, 10, 40));
    // The top-left corner shows the green image passed to open() as the top bar.
    EXPECT_EQ(pixel(l, {4, 4}), QColor(Qt::green)) << "the table window's bar picture";

    // Somewhere in the number, a pixel far lighter than the dark background.
    const QImage number = l.grab(l.slotNumbers[0]->geometry()).toImage();
    // Lightness runs from 0 to 255, so a maximum above 180 means the number is painted in a light
    // colour that reads against the dark background.
    int lightest = 0;
    for (int x = 0; x < number.width(); ++x)
        for (int y = 0; y < number.height(); ++y)
            lightest = std::max(lightest, number.pixelColor(x, y).lightness());
    EXPECT_GT(lightest, 180);
}

TEST_F(CastingList, TakesTheFontsOfItsSlots) {
    // fontSizes[12] sizes the name buttons, and fontSizes[0] sizes both the page buttons and the
    // slot numbers.
    program.settings.fontSizes[12] = 20;
    program.settings.fontSizes[0] = 14;
    CastingListWindow& l = open();
    EXPECT_EQ(l.nameButtons[50]->font().pointSizeF(), 20);
    EXPECT_EQ(l.pageButtons[4]->font().pointSizeF(), 14);
    EXPECT_EQ(l.slotNumbers[49]->font().pointSizeF(), 14);
    EXPECT_NE(l.closeButton->font().pointSizeF(), 14) << "閉じる keeps the window's font";
}

} // namespace
} // namespace vellorin
