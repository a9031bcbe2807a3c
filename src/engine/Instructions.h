#pragma once

#include <QString>

namespace vellorin {

class CastingRun;

// The steps at which a reading waits for the user, as the instruction line names them.
enum class Step {
    PressStart,         // a casting is chosen
    StartShuffle,       // the deck waits for シャッフルスタート
    StopWhirl,          // the deck whirls by itself; `total`: seconds until it stops, 0: never
    StirWithMouse,      // the deck follows the mouse
    ReverseDeck,        // the 反転 button under the row
    CutDeck,            // cut rounds; `done`: the cut operation's turn in the round
    CutIntoPiles,       // `done` + 1: the cut asked for, `total`: the cuts of the operation
    TurnPiles,          // `canTurn`: end marks offered, `canSwap`: piles may be swapped
    ChooseSignificator, // the card set lies in number order
    DrawAtInterval,     //
    DrawFreely,         // `done` of `total` cards picked
    DrawAtRandom,       // `done` 1: a set is chosen
    OpenCards,          // `done` of `total` cards opened
    ReadOpenCards,      // every card open; `last`, `clearsTable`, `coming`: as for a pause
    Pause,              // `last`: nothing after it waits; `clearsTable`: the casting ends
                        // next; `coming`: what the operation that comes next does
    ReadingEnded,       // the sequence has run out
};

struct Instruction {
    Step step = Step::Pause;
    int done = 0;
    int total = 0;
    bool canTurn = false;
    bool canSwap = false;
    bool last = false;
    bool clearsTable = false;
    QString coming;
};

// What the user is to do at the step, and what 次へ does there, in one line.
QString instructionText(const Instruction& instruction);

// Shows the line when the settings ask for operating instructions.
void instruct(CastingRun& run, const Instruction& instruction);

// A step where next goes on to what the sequence holds next: the reading's end, or the
// coming operation by what it does.
Instruction goingOn(CastingRun& run, Step step);

} // namespace vellorin
