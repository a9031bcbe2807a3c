// Every shipped casting read to its end on the table window by keys alone: the casting
// chosen on the casting bar, the start, the shuffle's stop, the cuts, piles and draws, the
// opening and the reading of the cards, and the end, with no mouse event at all.
#include "datafiles/ProgramData.h"
#include "engine/CastingEngine.h"
#include "engine/CastingRun.h"
#include "shell/TableWindow.h"
#include "support/RecordingSound.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedRandom.h"
#include "support/ShippedProgram.h"
#include "support/TableInspection.h"
#include "support/TableWindowInspection.h"
#include "table/CardSurface.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"
#include "widgets/TableLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace vellorin {
namespace {

using testing::inside;

// The table window over a copy of the built program folder, its steps quick, each run
// seeded from the same value; the user has only the keyboard.
class KeyboardReading : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        RandomSource::install(&random);
        ASSERT_TRUE(testing::loadShippedProgram(folder, program));
        SettingsRecord& settings = program.settings;
        settings.cardDelay = 0;
        settings.shuffleDelay = 0;
        settings.moveFrames = 1;
        settings.writeResultPage = 0;
        settings.showCardOperations = 1;
        window = std::make_unique<TableWindow>(program);
        window->load();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        RandomSource::install(nullptr);
    }

    CastingEngine& engine() { return window->engine(); }
    testing::TableInspection table() { return inside(*inside(*window).table()); }
    bool waitsFor(InputKind kind) const {
        const CastingRun* run = window->engine().run();
        return run && !run->hasEnded() && run->waitsFor(kind);
    }

    // A key as the user gives it: to the control that has the keyboard.
    void key(Qt::Key pressed) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), pressed);
    }

    // Until the casting waits for the user again, or has ended.
    void waitForTheUser() {
        QElapsedTimer waited;
        waited.start();
        const auto ready = [&] {
            if (!engine().casting())
                return true;
            if (engine().startPending())
                return !engine().cardsMoving() && !engine().isLoading();
            for (InputKind kind : {InputKind::Next, InputKind::CardClick, InputKind::SelectPressed,
                                   InputKind::ReversePressed, InputKind::PileEndMarksClicked})
                if (waitsFor(kind))
                    return true;
            return false;
        };
        while (!ready() && waited.elapsed() < 10000)
            QTest::qWait(1);
        ASSERT_TRUE(ready()) << "the casting never waited for the user";
    }

    // 次へ from wherever the keyboard is.
    void next() {
        key(Qt::Key_N);
        waitForTheUser();
    }

    // Tab until the keyboard is on the table, then the arrows until `target` has it.
    void reach(QWidget* target) {
        const auto onTheTable = [&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && focus->parentWidget() == inside(*window).table();
        };
        for (int tabs = 0; !onTheTable() && tabs < 200; ++tabs)
            key(Qt::Key_Tab);
        ASSERT_TRUE(onTheTable()) << "Tab never reached the table";
        key(Qt::Key_Home);
        for (int steps = 0; QApplication::focusWidget() != target && steps < 100; ++steps)
            key(Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget(), target) << "the arrows never reached it";
    }

    void press(QWidget* target) {
        reach(target);
        key(Qt::Key_Return);
        waitForTheUser();
    }

    void chooseOnTheBar(int slot) {
        // The window opens with the keyboard on its first casting.
        ASSERT_EQ(QApplication::focusWidget(), inside(*window).castingButton(1));
        for (int page = 0; page < (slot - 1) / 5; ++page)
            key(Qt::Key_PageDown);
        for (int column = 1; column < (slot - 1) % 5 + 1; ++column)
            key(Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget(), inside(*window).castingButton(slot));
        key(Qt::Key_Space);
        waitForTheUser();
        ASSERT_EQ(engine().currentSlot(), slot);
    }

    // What the row of cards is laid out for, as its read-out says; a step's first visit.
    void chooseOnTheRow() {
        const QString operation = table().operationReadout()->text();
        const auto card = [&](int n) { return table().positionCard(n); };
        if (operation.contains(QStringLiteral("カット位置の前後"))) {
            press(card(13));
            next(); // the next round's row: no more cuts
        } else if (operation.contains(QStringLiteral("２分割"))) {
            press(card(13));
        } else if (operation.contains(QStringLiteral("３分割"))) {
            press(card(9));
            press(card(17));
        } else if (operation.contains(QStringLiteral("任意の位置"))) {
            for (int i = 0; i < engine().casting()->positionCount; ++i)
                press(card(2 * i + 1));
            next();
        } else {
            press(card(5)); // the start of an interval, or the significator
        }
    }

    // The end marks turned, and separate piles swapped by taking one and then the other.
    void turnAndSwapPiles() {
        const int marked = table().pileEndMarks(1)->isVisible() ? 1 : 2;
        const QString before = table().pileEndMarks(marked)->text();
        press(table().pileEndMarks(marked));
        EXPECT_NE(table().pileEndMarks(marked)->text(), before) << "the pile was turned";
        if (table().pile(0)->isVisible()) {
            const QString upper = table().cardRangeCaption(0)->text();
            press(table().pile(0));
            press(table().pile(2));
            EXPECT_EQ(table().cardRangeCaption(2)->text(), upper) << "the piles were swapped";
        }
        next();
    }

    // Each card that counts opened with Enter, its meaning shown as it takes the keyboard.
    void openTheCards() {
        const Casting& casting = *engine().casting();
        for (int position = 1; position <= casting.positionCount; ++position) {
            if (casting.position(position).disabled)
                continue;
            press(table().positionCard(position));
            EXPECT_TRUE(engine().run()->reading().position(position).open) << position;
        }
        // The first card is read as it takes the keyboard again.
        key(Qt::Key_Home);
        EXPECT_TRUE(QTest::qWaitFor([&] { return meaningShownFor(casting.position(1).label); }));
        next();
    }

    // The meaning of the card at the position labelled so, in the panel or a bar.
    bool meaningShownFor(const QString& label) {
        if (table().meaningPanel()->isVisible())
            return table().meaningPanelLabel()->text() == label;
        for (const TableLabel* bar : {table().upperMeaningText(), table().lowerMeaningText()})
            if (bar->isVisible() && bar->text().startsWith(label + QStringLiteral(" : ")))
                return true;
        return false;
    }

    void readToTheEnd() {
        for (int actions = 0; engine().casting() && actions < 200; ++actions) {
            if (engine().startPending() || waitsFor(InputKind::TableClick))
                next(); // the start, or the stop of the whirl
            else if (waitsFor(InputKind::SelectPressed)) {
                press(table().selectCaption());
                next();
            } else if (waitsFor(InputKind::ReversePressed)) {
                press(table().reverseCaption());
                next();
            } else if (waitsFor(InputKind::PileEndMarksClicked))
                turnAndSwapPiles();
            else if (waitsFor(InputKind::CardClick) && waitsFor(InputKind::CardDoubleClick))
                openTheCards();
            else if (waitsFor(InputKind::CardClick))
                chooseOnTheRow();
            else
                next();
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

    testing::ScratchProgramFolder folder;
    testing::ScriptedMessages messages;
    testing::RecordingSound sound;
    testing::ScriptedRandom random{{0.5}};
    ProgramData program;
    std::unique_ptr<TableWindow> window;
};

TEST_P(KeyboardReading, TheCastingIsReadToItsEndByKeysAlone) {
    const int slot = GetParam();
    chooseOnTheBar(slot);
    readToTheEnd();
    EXPECT_FALSE(engine().casting()) << "the casting has ended";
    EXPECT_TRUE(table().startupMessage()->isVisible()) << "the table is as at start-up";
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ShippedCastings, KeyboardReading, ::testing::Range(1, 10),
                         [](const ::testing::TestParamInfo<int>& slot) {
                             return "SP" + std::to_string(slot.param);
                         });

} // namespace
} // namespace vellorin
