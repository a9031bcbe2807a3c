#pragma once

#include <QString>

namespace vellorin {

class CastingRun;

// A meaning as the bars show it, on one line: line feeds dropped, carriage returns blanks.
QString oneLine(QString text);

// The area of the casting's meaning display mode: the panel (modes 0 and 4) or the bars
// (1 both, 2 and 5 the upper one, 3 and 6 the lower one), its texts cleared.
void showMeaningArea(CastingRun& run);

// The meaning of the card at position 1..81 in the area of the mode: the meaning of the
// orientation it is read in (modes 0..3; mode 1 shows both) or its common meaning (4..6).
void showMeaning(CastingRun& run, int position);

// The same for the card read the other way round; nothing of the position changes.
void showOppositeMeaning(CastingRun& run, int position);

// The name of the card at a position, from the meanings of the casting's deck kind.
QString cardNameAt(CastingRun& run, int position);

} // namespace vellorin
