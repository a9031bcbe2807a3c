#pragma once

#include "FakeTable.h"
#include "datafiles/ProgramData.h"
#include "engine/CastingEngine.h"
#include "engine/CastingRun.h"
#include "engine/Interpreter.h"
#include "platform/Detached.h"
#include "platform/RandomSource.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedRandom.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace vellorin {

inline void PrintTo(const DeckCard& card, std::ostream* out) {
    *out << card.card << (card.reversed ? "r" : "");
}

} // namespace vellorin

namespace vellorin::testing {

// The operations of a sequence written as the casting files hold it, two characters a code.
std::vector<Operation> operationsOf(const QString& sequence);

// The engine on a fake table, in a scratch program folder, with instant settings (no
// delay, no frames, no movement) and its messages and sounds recorded. Castings are built
// in memory; casting slots are named "占<n>". Each run draws from a Mersenne generator
// seeded with 1, or from the scripted values when a test gives some.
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
        if (ownRun)
            ownRun->end(RunEnd::Closed);
        settle();
    }

    // A rune casting of three positions (at x = 100, 200, 300 on y = 150, labelled
    // "位置1".."位置3") over a card set of 25 runes, with its sequence, after `change`.
    template <class Change> static Casting castingWith(const QString& sequence, Change change) {
        Casting casting;
        casting.deckKind = DeckKind::Rune;
        casting.positionCount = 3;
        casting.labelCount = 3;
        for (int card = 1; card <= 25; ++card)
            casting.cardSet.push_back(card);
        casting.message = QStringLiteral("心を静めて");
        for (int i = 1; i <= 3; ++i) {
            casting.position(i).centre = {100 * i, 150};
            casting.position(i).label = QStringLiteral("位置%1").arg(i);
        }
        casting.operations = operationsOf(sequence);
        change(casting);
        return casting;
    }
    static Casting castingWith(const QString& sequence = {}) {
        return castingWith(sequence, [](Casting&) {});
    }

    // The casting that choosing `slot` reads; a slot without one reads as a missing file.
    template <class Change> void keepCasting(int slot, const QString& sequence, Change change) {
        castings[slot] = castingWith(sequence, change);
    }
    void keepCasting(int slot, const QString& sequence = {}) {
        castings[slot] = castingWith(sequence);
    }

    // Chooses casting `slot` and waits until it is laid out.
    void choose(int slot) {
        const auto kept = castings.find(slot);
        CastingRead read;
        if (kept != castings.end())
            read = {CastingRead::Status::Read, kept->second};
        QCoro::waitFor(engine.chooseCasting(slot, read));
    }

    // Lets the run go on until it waits for the user (or ends).
    static void settle() {
        for (int turn = 0; turn < 300; ++turn)
            QCoreApplication::processEvents();
    }

    // What the user does, each followed by the run going on until it waits: for the run of
    // the test's own when it has one, else for the engine's.
    void deliver(const Input& input) {
        if (ownRun)
            ownRun->deliver(input);
        else
            engine.deliver(input);
        settle();
    }
    void click(int card) { deliver({InputKind::CardClick, card}); }
    void next() {
        if (ownRun)
            deliver({InputKind::Next});
        else {
            engine.next();
            settle();
        }
    }

    // A run of the test's own on `casting`, outside the engine, whose reading the test may
    // set before the run goes; the input above goes to it from now on.
    std::shared_ptr<CastingRun> ownRunOn(const Casting& casting) {
        if (ownRun)
            ownRun->end(RunEnd::Closed);
        ownRun = std::make_shared<CastingRun>(program, std::make_shared<const Casting>(casting),
                                              table, table, table, randomForRuns());
        return ownRun;
    }
    // A run of the test's own on the three-position casting, for the procedures the
    // operations share.
    std::shared_ptr<CastingRun> newRun() { return ownRunOn(castingWith()); }

    // Its sequence, left to run until it waits.
    void startSequence(const std::shared_ptr<CastingRun>& run) {
        startDetached(runSequence(run), QStringLiteral("A test's sequence"));
        settle();
    }

    // The reading of the engine's run.
    const Reading& reading() const { return engine.run()->reading(); }

    std::unique_ptr<RandomSource> randomForRuns() {
        if (!scriptedDraws.empty())
            return std::make_unique<ScriptedRandom>(scriptedDraws);
        auto random = std::make_unique<MersenneRandomSource>();
        random->seed(1.0);
        return random;
    }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    RecordingSound sound;
    ProgramData program;
    FakeTable table;
    std::deque<double> scriptedDraws;
    std::map<int, Casting> castings;
    std::shared_ptr<CastingRun> ownRun;
    CastingEngine engine{program, table, table, table, [this] { return randomForRuns(); }};
};

} // namespace vellorin::testing
