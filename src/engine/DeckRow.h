#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class CastingRun;

// Lays the deck face down in one overlapping row across the table centre, place 1 on the
// left and on top, each next place 9 pixels to the right; the cards appear from right to
// left. Returns the row's top.
QCoro::Task<int> layDeckRow(CastingRun& run);

} // namespace vellorin
