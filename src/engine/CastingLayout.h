#pragma once

#include <QCoro/QCoroTask>

namespace vellorin {

class CastingRun;

// Laying the casting out on the table. Cards come one after another at the pace of the
// card delay; a run that ends leaves what was laid so far.

// The backs of the casting's positions, each laid at its place.
QCoro::Task<> layCardBacks(CastingRun& run);

// The same, each card dealt from a stack at the table centre to its place.
QCoro::Task<> dealFromCentre(CastingRun& run);

// The cards as the settings want them: dealt when movement is on, else laid.
QCoro::Task<> layCastingCards(CastingRun& run);

// The position labels of the casting.
QCoro::Task<> showLabels(CastingRun& run);

// Hides the card names; they appear card by card as the cards open.
void hideNames(CastingRun& run);

// The casting's lines between the centres of the cards as they lie now.
void drawLines(CastingRun& run);

} // namespace vellorin
