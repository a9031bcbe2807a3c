#pragma once

#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "shell/TableWindow.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin::testing {

// The table window over a scratch program folder, with instant settings and slots named
// "占<n>"; its messages and sounds are recorded.
class OpenTable : public ::testing::Test {
protected:
    OpenTable() {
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
    template <class Change> void saveCasting(int slot, const QString& sequence, Change change) {
        CastingDefinition casting;
        casting.castingDeckKind = 1;
        casting.castingCardCount = 3;
        casting.deckString = QStringLiteral("010203");
        casting.deckCount = 3;
        casting.castingMessage = QStringLiteral("心を静めて");
        for (int i = 1; i <= 3; ++i) {
            casting.positionX[i] = 100 * i;
            casting.positionY[i] = 150;
        }
        casting.operationSequence = sequence;
        casting.operationCount = static_cast<std::int16_t>(sequence.size() / 2);
        change(casting);
        ASSERT_TRUE(vellorin::saveCasting(slot, casting, program.settings, {800, 480}));
    }
    void saveCasting(int slot, const QString& sequence = {}) {
        saveCasting(slot, sequence, [](CastingDefinition&) {});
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
