#pragma once

#include "FakeTable.h"
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingEngine.h"
#include "engine/CastingRun.h"
#include "platform/RandomSource.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin::testing {

// The engine on a fake table, in a scratch program folder, with instant settings (no
// delay, no frames, no movement) and its messages and sounds recorded. Casting slots are
// named "占<n>".
class EngineTable : public ::testing::Test {
protected:
    EngineTable() {
        SettingsRecord& settings = program.settings;
        settings.tableTitle = QStringLiteral("ようこそ");
        for (int slot = 1; slot <= castingSlotCount; ++slot)
            settings.castingNames[slot] = QStringLiteral("占%1").arg(slot);
    }
    // A run still going would go on over the next test's table.
    ~EngineTable() override {
        engine.close();
        settle();
    }

    // A rune casting of three positions (at x = 100, 200, 300 on y = 150, labelled
    // "位置1".."位置3") over a card set of 25 runes, saved in `slot` after `change`.
    template <class Change> void saveCasting(int slot, const QString& sequence, Change change) {
        CastingDefinition casting;
        casting.castingDeckKind = 1;
        casting.castingCardCount = 3;
        casting.castingLabelCount = 3;
        for (int card = 1; card <= 25; ++card)
            casting.deckString += QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0'));
        casting.deckCount = 25;
        casting.castingMessage = QStringLiteral("心を静めて");
        for (int i = 1; i <= 3; ++i) {
            casting.positionX[i] = 100 * i;
            casting.positionY[i] = 150;
            casting.positionLabel[i] = QStringLiteral("位置%1").arg(i);
        }
        casting.operationSequence = sequence;
        casting.operationCount = static_cast<std::int16_t>(sequence.size() / 2);
        change(casting);
        ASSERT_TRUE(vellorin::saveCasting(slot, casting, program.settings, table.size));
    }
    void saveCasting(int slot, const QString& sequence = {}) {
        saveCasting(slot, sequence, [](CastingDefinition&) {});
    }

    // Chooses casting button `button` of the current page and waits until it is laid out.
    void choose(int button) { QCoro::waitFor(engine.chooseCasting(button)); }

    // Lets the run go on until it waits for the user (or ends).
    static void settle() {
        for (int turn = 0; turn < 300; ++turn)
            QCoreApplication::processEvents();
    }

    // A click on a card, and next, each followed by the run going on until it waits.
    void click(int card) {
        engine.cardClicked(card);
        settle();
    }
    void next() {
        engine.next();
        settle();
    }

    // A run of its own on the engine's casting, for the procedures the operations share.
    std::shared_ptr<CastingRun> newRun() {
        return std::make_shared<CastingRun>(program, engine.state(), table, table, table, random);
    }

    CastingState& state() { return engine.state(); }
    CastingDefinition& casting() { return engine.state().casting; }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    RecordingSound sound;
    ProgramData program;
    FakeTable table;
    MersenneRandomSource random;
    CastingEngine engine{program, table, table, table, random};
};

} // namespace vellorin::testing
