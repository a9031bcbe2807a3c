#pragma once

#include "datafiles/CastingFile.h"
#include "engine/CastingRun.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace vellorin {

class CastingControls;
class CastingRun;
class ResultKeeper;
class RandomSource;
class TableView;
struct ProgramData;

// Makes the random source of a run: each run draws from one of its own.
using RandomSourceMaker = std::function<std::unique_ptr<RandomSource>()>;

// The casting on the table and its runs: choosing a casting, starting its sequence,
// handing the user's input to the operation that waits for it, and ending the run when a
// new one begins or the table closes.
class CastingEngine {
public:
    CastingEngine(ProgramData& program, TableView& table, CastingControls& controls,
                  ResultKeeper& results, RandomSourceMaker makeRandomSource);
    ~CastingEngine();
    CastingEngine(const CastingEngine&) = delete;
    CastingEngine& operator=(const CastingEngine&) = delete;

    // Puts the casting read from `slot` on the table, lays out what it shows at first and
    // makes it ready to start. A missing file, or a casting this table does not run, is said
    // on the table; the slot stays chosen (its casting can be made in the editors) but
    // nothing starts. A second choice while one is laid out only stops the laying out.
    QCoro::Task<> chooseCasting(int slot, CastingRead read);

    // The start button or a right click on the table: starts the casting's sequence when
    // it waits to be started, else asks for the next step. Ignored without a casting and
    // while cards move.
    void startOrAdvance();
    // The next step only: releases the wait of the operation in progress.
    void next();
    // What the user does on the table, for the operation that waits for it.
    void deliver(const Input& input);

    // The table closes: the run ends for good.
    void close();

    // After another picture deck was chosen.
    void showSpecialFacesAgain();

    // The casting is edited on the table: whatever runs ends and the table is cleared; the
    // casting is chosen again when the editing ends.
    void stopForEditing();

    // The table has a new size. With positions adjusted automatically, the casting and all
    // it shows keep their places to the table's centre, as a casting chosen anew would.
    void followTableResize();

    // The slot of the casting on the table (0: none) and the casting itself.
    int currentSlot() const { return slot; }
    const Casting* casting() const { return casting_.get(); }
    bool startPending() const { return startPending_; }
    // The run in progress, or the one that ended last; none before the first.
    const CastingRun* run() const { return current.get(); }
    bool isLoading() const { return loading; }
    bool cardsMoving() const;
    // The deck whirls by itself: the casting bar waits for it.
    bool automaticWhirlRunning() const;

private:
    void showChosenCasting(CastingRun& run);
    void startSequence();
    bool saidWhyItCannotStart();
    void forgetCasting();
    void refuseCasting(const QString& message);
    std::shared_ptr<CastingRun> replaceRun();
    void applyPendingShift();

    ProgramData& program;
    TableView& table;
    CastingControls& controls;
    ResultKeeper& results;
    RandomSourceMaker makeRandomSource;
    int slot = 0;
    std::shared_ptr<const Casting> casting_;
    QSize castingTableSize; // the table's size the casting's places are meant for
    QPoint pendingShift;    // a resize the casting follows once the deck is off the table
    bool startPending_ = false;
    bool startable = false; // a casting of a file read, of the rune kind
    std::shared_ptr<CastingRun> current;
    bool loading = false;
    // Held by the engine; a run that resumes after the engine is gone finds it expired.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

} // namespace vellorin
