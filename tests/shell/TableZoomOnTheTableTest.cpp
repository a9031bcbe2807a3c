// The table zoom on the table window itself, with the shipped castings and pictures of the
// built program folder.
#include "OpenTable.h"
#include "datafiles/MeaningFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "shell/TableWindow.h"
#include "support/FolderCopy.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "support/TableInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin {
namespace {

using testing::inside;

class ZoomOnTheTable : public ::testing::Test {
protected:
    void SetUp() override {
        const QString built = QStringLiteral(VELLORIN_PROGRAM_DIR);
        for (const char* part : {"DATA", "PICT", "RUNE"})
            ASSERT_TRUE(testing::copyFolder(built + u'/' + QLatin1String(part),
                                            folder.path(QLatin1String(part))));
        ASSERT_TRUE(loadSettings(program.settings));
        for (int file = 1; file <= 4; ++file)
            loadMeanings(file, program.meanings);
    }

    static void settle() {
        for (int turn = 0; turn < 30; ++turn)
            QCoreApplication::processEvents();
    }

    // The table window filling a screen of `size`, スリールーン chosen from the casting bar and
    // its first rune's face shown. (The window starts maximised on the test's own screen.)
    TableWidget& chooseThreeRunesOn(QSize size) {
        window = std::make_unique<TableWindow>(program);
        window->load();
        window->showNormal();
        window->resize(size);
        settle();
        EXPECT_EQ(inside(*window).castingButton(2)->text(), QStringLiteral("スリールーン"));
        QTest::mouseClick(inside(*window).castingButton(2), Qt::LeftButton);
        settle();
        TableWidget& table = *inside(*window).table();
        EXPECT_TRUE(table.showFace(1, DeckKind::Rune, 1, u'P'));
        return table;
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::RecordingSound sound;
    ProgramData program;
    std::unique_ptr<TableWindow> window;
};

TEST_F(ZoomOnTheTable, AutomaticDrawsTheRunesLargerOnALargeScreen) {
    ASSERT_EQ(program.settings.tableZoom, TableZoom::Automatic) << "as shipped";
    const QSize small = testing::inside(chooseThreeRunesOn({1024, 768})).positionCard(1)->size();
    TableWidget& table = chooseThreeRunesOn({1920, 1080});
    const QSize large = testing::inside(table).positionCard(1)->size();
    EXPECT_GE(large.width(), 1.6 * small.width());
    EXPECT_GE(large.height(), 1.6 * small.height());
    // The bars grew with it.
    EXPECT_GE(inside(*window).castingButton(1)->height(), 1.6 * 15);

    // The result picture is of the table's own pixels, the card where the engine put it.
    const QImage picture = table.picture(3, MeaningArea::Panel);
    const QSize tablePixels = window->size() / table.zoomFactor();
    EXPECT_NEAR(picture.width(), tablePixels.width(), 1);
    EXPECT_NEAR(picture.height(), tablePixels.height() - 2 * 27, 1);
    EXPECT_EQ(table.cardPlace(1).size(), QSize(48, 72));
}

using ZoomWithACasting = testing::OpenTable;

// A zoom chosen while a casting lies on the table keeps it on the table's centre.
TEST_F(ZoomWithACasting, AZoomChosenLaterKeepsItCentred) {
    program.settings.autoAdjustPositions = 1;
    saveCasting(1, {}, [](Casting& casting) { casting.cardsShownAtChoice = true; });
    load();
    window->showNormal();
    window->resize(1600, 960);
    settle();
    QTest::mouseClick(inside(*window).castingButton(1), Qt::LeftButton);
    settle();
    TableWidget& table = *inside(*window).table();
    // Laid out at (200, 150) on a table of 800 x 480, centred on one twice as large.
    EXPECT_NEAR(table.cardPlace(2).center().x(), 200 + 400, 3);
    EXPECT_NEAR(table.cardPlace(2).center().y(), 150 + 240, 3);

    program.settings.tableZoom = TableZoom::Percent200;
    table.followZoomSetting();
    settle();
    // At twice the size that table fills the window.
    EXPECT_NEAR(table.cardPlace(2).center().x(), 200, 3);
    EXPECT_NEAR(table.cardPlace(2).center().y(), 150, 3);
}

} // namespace
} // namespace vellorin
