#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace vellorin {

class CastingRun;

// Lays the deck face down in one overlapping row across the table centre, place 1 on the
// left and on top, each next place 9 pixels to the right; the cards appear from right to
// left. Returns the row's top.
QCoro::Task<int> layDeckRow(CastingRun& run);

// The place the user clicks in the row to cut the deck, among those `allowed` accepts;
// other clicks are ignored. None when next comes first.
QCoro::Task<std::optional<int>> chooseCutPlace(CastingRun& run, std::function<bool(int)> allowed);

// The row's cards vanish one by one from place 1, each after the card delay and effect
// `effect`.
QCoro::Task<> hideDeckRow(CastingRun& run, int effect);

} // namespace vellorin
