#pragma once

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "shell/TableWindow.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "support/TableWindowInspection.h"
#include "widgets/LabelButton.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vellorin::testing {

// The table window over a scratch program folder, with instant settings and slots named
// "占<n>"; its messages and sounds are recorded.
class OpenTable : public ::testing::Test {
protected:
    OpenTable() {
        // The tests count in the table's own pixels; those of the zoom ask for theirs.
        program.settings.tableZoom = TableZoom::Percent100;
        for (int slot = 1; slot <= castingSlotCount; ++slot)
            program.settings.castingNames[slot] = QStringLiteral("占%1").arg(slot);
    }
    ~OpenTable() override {
        window.reset();
        settle();
    }

    // Loads the window once the test has set the settings it needs; the messages of the
    // empty folder (no card pictures) are forgotten.
    TableWindow& load() {
        window = std::make_unique<TableWindow>(program);
        window->load();
        messages.shown.clear();
        return *window;
    }

    // A rune casting of three positions, changed by `change` before it is saved in `slot`.
    template <class Change>
    void saveCasting(int slot, std::vector<Operation> operations, Change change) {
        Casting casting;
        casting.deckKind = DeckKind::Rune;
        casting.positionCount = 3;
        casting.cardSet = {1, 2, 3};
        casting.message = QStringLiteral("心を静めて");
        for (int i = 1; i <= 3; ++i)
            casting.position(i).centre = QPoint(100 * i, 150);
        casting.operations = std::move(operations);
        change(casting);
        ASSERT_TRUE(vellorin::saveCasting(slot, casting, program.settings, {800, 480}));
    }
    void saveCasting(int slot, std::vector<Operation> operations = {}) {
        saveCasting(slot, std::move(operations), [](Casting&) {});
    }

    // Renaming in place as the user asks for it: a right click on the casting button and
    // "名前の変更" in the menu it offers.
    void openRenameBox(int button) {
        QTest::mousePress(inside(*window).castingButton(button), Qt::RightButton);
        for (QAction* action : inside(*window).castingButtonMenu()->actions())
            if (action->text() == QStringLiteral("名前の変更"))
                action->trigger();
    }

    static void settle() {
        for (int turn = 0; turn < 30; ++turn)
            QCoreApplication::processEvents();
    }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    RecordingSound sound;
    ProgramData program;
    std::unique_ptr<TableWindow> window;
};

} // namespace vellorin::testing
