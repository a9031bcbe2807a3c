#include "widgets/WindowPlacement.h"

#include <gtest/gtest.h>

namespace vellorin {
namespace {

// A 1024 x 768 screen with a full-screen table window, as on the smallest screens in use.
const QRect smallScreen(0, 0, 1024, 768);
// The outer sizes of the windows: the editors' fixed size and the casting list's.
const QSize editorFrame(712, 520);
const QSize listFrame(775, 350);

TEST(NewWindowPlace, StaysOnTheScreenOffTheMiddleOfTheSpreadAndOffTheWindowsOpen) {
    const struct {
        const char* what;
        QSize frame;
        QRect spread;
        std::vector<QRect> open;
    } cases[] = {
        {"キャスティング設定 beside a spread on the left", editorFrame, {150, 250, 200, 260}, {}},
        {"キャスティング設定 beside a spread on the right", editorFrame, {700, 200, 260, 300}, {}},
        {"a small window beside a wide spread", {300, 200}, {100, 200, 820, 300}, {}},
        {"the casting list beside a low spread", listFrame, {262, 380, 500, 260}, {}},
        {"the second window beside the first and the spread",
         {400, 300},
         {300, 300, 300, 200},
         {{0, 0, 400, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect place(placeBeside(c.frame, {smallScreen, smallScreen, c.spread, c.open}),
                          c.frame);
        EXPECT_TRUE(smallScreen.contains(place));
        EXPECT_FALSE(place.contains(c.spread.center()));
        for (const QRect& open : c.open)
            EXPECT_FALSE(place.intersects(open));
    }
}

// No place on a 1024 x 768 screen keeps a window of the editors' size off a spread laid in
// the middle; the one taken covers least of it.
TEST(NewWindowPlace, WhereTheScreenHasNoRoomCoversTheLeastOfTheSpread) {
    const QRect fiveCross(212, 241, 308, 324);
    EXPECT_EQ(placeBeside(editorFrame, {smallScreen, smallScreen, fiveCross, {}}),
              QPoint(1024 - 712, 0));
}

TEST(NewWindowPlace, WithoutACastingOpensOnTheTableAndThenBesideTheOthers) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect table(160, 40, 1600, 1000);
    const QPoint first = placeBeside(editorFrame, {screen, table, {}, {}});
    EXPECT_LE((QRect(first, editorFrame).center() - table.center()).manhattanLength(), 1);

    // The first stands in the middle, so the second only grazes it.
    const QRect firstFrame(first, editorFrame);
    const QRect second(placeBeside(editorFrame, {screen, table, {}, {firstFrame}}), editorFrame);
    const QRect shared = second & firstFrame;
    EXPECT_LT(shared.width() * shared.height(), editorFrame.width() * editorFrame.height() / 10);
    EXPECT_TRUE(screen.contains(second));
}

TEST(NewWindowPlace, AWindowLargerThanTheScreenStandsAtItsTopLeft) {
    const QRect spread(262, 250, 500, 260);
    EXPECT_EQ(placeBeside({1400, 900}, {smallScreen, smallScreen, spread, {}}), QPoint(0, 0));
}

TEST(RememberedWindowPlace, ComesBackOntoTheScreenOnlyWhenItCannotBeGrasped) {
    const QRect available(0, 0, 1024, 740);
    const std::vector<QRect> screens{available, {1024, 0, 1280, 1024}};
    const struct {
        const char* what;
        QRect frame;
        QPoint expected;
    } cases[] = {
        {"on the screen", {100, 100, 712, 520}, {100, 100}},
        {"on the second screen", {1500, 300, 712, 520}, {1500, 300}},
        {"half off the right edge", {600, 100, 712, 520}, {600, 100}},
        {"on a screen now unplugged", {2600, 100, 712, 520}, {312, 100}},
        {"above the top", {100, -300, 712, 520}, {100, 0}},
        {"title bar under the bottom", {100, 735, 712, 520}, {100, 220}},
        {"far to the left", {-900, 50, 712, 520}, {0, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ontoScreen(c.frame, screens, available), c.expected);
    }
}

} // namespace
} // namespace vellorin
