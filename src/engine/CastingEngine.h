#pragma once

#include "engine/CastingRun.h"
#include "engine/CastingState.h"

#include <QCoro/QCoroTask>
#include <QPoint>

#include <memory>

namespace vellorin {

class CastingControls;
class CastingRun;
class ResultKeeper;
class RandomSource;
class TableView;
struct ProgramData;

// The casting on the table and its runs: choosing a casting, starting its sequence,
// handing the user's input to the operation that waits for it, and ending the run when a
// new one begins or the table closes.
class CastingEngine {
public:
    CastingEngine(ProgramData& program, TableView& table, CastingControls& controls,
                  ResultKeeper& results, RandomSource& random);
    ~CastingEngine();
    CastingEngine(const CastingEngine&) = delete;
    CastingEngine& operator=(const CastingEngine&) = delete;

    // Loads casting 50 * castingPage + button onto the table, lays out what it shows at
    // first and makes it ready to start. A second choice while one is laid out only stops
    // the laying out.
    QCoro::Task<> chooseCasting(int button);

    // The start button or a right click on the table: starts the casting's sequence when
    // it waits to be started, else asks for the next step. Ignored without a casting and
    // while cards move.
    void startOrAdvance();
    // The next step only: releases the wait of the operation in progress.
    void next();
    // What the user does on the table, for the operation that waits for it: a left click
    // on a card or on the table, the pointer moving over the table or pointing at a card
    // (1..78, or a special card as its slot 79..81), a double click on a card, the
    // "　選択　" button.
    void cardClicked(int card);
    void tableClicked(QPoint point);
    void pointerMoved(QPoint point);
    void cardPointed(int card);
    void cardDoubleClicked(int card);
    void selectPressed();
    // The "リバース" button, the end marks of pile slot 0..2, a pile dragged onto another.
    void reversePressed();
    void pileEndMarksClicked(int pile);
    void pileDropped(int pile, int onto);

    // The table closes: the run ends for good.
    void close();

    // After another picture deck was chosen.
    void showSpecialFacesAgain();

    const CastingState& state() const { return state_; }
    CastingState& state() { return state_; }
    bool isLoading() const { return loading; }
    bool cardsMoving() const;
    // A shuffle with a time limit whirls: the casting bar waits for it.
    bool timedShuffleRunning() const;

private:
    void startSequence();
    void deliver(const Input& input);
    void markKeyCardUse();
    void refuseTarotCasting();
    std::shared_ptr<CastingRun> replaceRun();

    ProgramData& program;
    TableView& table;
    CastingControls& controls;
    ResultKeeper& results;
    RandomSource& random;
    CastingState state_;
    std::shared_ptr<CastingRun> current;
    bool loading = false;
    // Held by the engine; a run that resumes after the engine is gone finds it expired.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

} // namespace vellorin
