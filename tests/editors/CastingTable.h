#pragma once

#include "datafiles/CastingFile.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vellorin::testing {

// A loaded main window on a fresh program state, laying casting cards without delay.
class CastingTable : public ::testing::Test {
protected:
    CastingTable() {
        program() = ProgramState{};
        SettingsRecord& settings = program().settings;
        settings.cardDelay = 0;
        settings.moveFrames = 0;
        settings.motionAndSound = 0;
        for (int slot = 1; slot <= castingSlotCount; ++slot)
            settings.castingNames[slot] = QStringLiteral("占%1").arg(slot);
        window.load();
    }
    // A casting still being laid out would go on over the next test's table.
    ~CastingTable() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return program().engine.loadInProgress == 0; }));
        program() = ProgramState{};
    }

    // A rune casting of three cards in slot `slot`, changed by `change` before it is saved.
    template <class Change> void saveCasting(int slot, Change change) {
        CastingDefinition casting;
        casting.castingDeckKind = 1;
        casting.castingCardCount = 3;
        casting.deckString = QStringLiteral("010203");
        casting.deckCount = 3;
        for (int i = 1; i <= 3; ++i) {
            casting.positionX[i] = 100 * i;
            casting.positionY[i] = 150;
        }
        casting.showCastingCards = 1;
        change(casting);
        ASSERT_TRUE(saveCasting(slot, casting, program().settings, program().table));
    }
    void saveCasting(int slot) {
        saveCasting(slot, [](CastingDefinition&) {});
    }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    MAIN_P window;
};

} // namespace vellorin::testing
