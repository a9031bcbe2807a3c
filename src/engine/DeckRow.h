#pragma once

#include "datafiles/Casting.h"
#include "engine/Instructions.h"

#include <QCoro/QCoroTask>
#include <QSize>

#include <functional>
#include <optional>

namespace vellorin {

class CastingRun;
class TableView;

// The face-down row of the deck operations and what stands around it, in pixels: the step
// from one card to the next; the read-out of what the user is to do above it (higher where
// picked cards stand raised); the buttons below it; the upper row a cut moves the cards
// into, this far above a card's height over the row.
constexpr int deckRowStep = 9;
constexpr int readoutAboveRow = 20;
constexpr int readoutAboveRaisedRow = 50;
constexpr int buttonBelowRow = 20;
constexpr int upperRowGap = 50;

// Places the backs of cards 1..count in one overlapping row centred on the table for
// backs of the size given, place 1 on the left and on top, each next place a step to the
// right; all hidden. Returns the row's top.
int placeDeckRow(TableView& table, int count, DeckKind kind, QSize centredFor);

// Lays the deck face down in one overlapping row across the table centre, place 1 on the
// left and on top, each next place 9 pixels to the right; the cards appear from right to
// left. Returns the row's top.
QCoro::Task<int> layDeckRow(CastingRun& run);

// The place the user clicks in the row to cut the deck, among those `allowed` accepts;
// other clicks are ignored; the instruction line asks for it meanwhile. None when next
// comes first.
QCoro::Task<std::optional<int>> chooseCutPlace(CastingRun& run, Instruction asked,
                                               std::function<bool(int)> allowed);

// The row's cards vanish one by one from place 1, each after the card delay and effect
// `effect`.
QCoro::Task<> hideDeckRow(CastingRun& run, int effect);

} // namespace vellorin
