#pragma once

#include "datafiles/Casting.h"

#include <vector>

namespace vellorin {

// The rules of a casting that the reading, the table, the editors and the results share.

// The lines a casting draws, in order: the enabled ones whose two ends are positions 1..78.
std::vector<CastingLine> drawnLines(const Casting& casting);

// The width the lines are drawn in: a casting without a width draws them a pixel wide.
int drawnLineWidth(const Casting& casting);

// What a meaning area shows of the table's meaning display: the panel, or the bars.
struct MeaningAreaParts {
    bool panel = false;
    bool upperBar = false;
    bool lowerBar = false;
    bool operator==(const MeaningAreaParts&) const = default;
};
MeaningAreaParts partsOf(MeaningArea area);

// The captions of the meaning bars as the area is shown, before a card is read: the bars
// name their orientations, and a bar of its own names nothing, or "意味" when it shows
// common meanings.
struct MeaningBarCaptions {
    QString upper;
    QString lower;
    bool operator==(const MeaningBarCaptions&) const = default;
};
MeaningBarCaptions startingBarCaptions(MeaningDisplay display);

// The words the table shows for the orientation a card is read in, and for its common meaning.
QString orientationWord(bool reversed);
QString commonMeaningWord();

// The position whose card becomes the meaning card: a position of 0, or beyond the
// casting's positions, means the last one.
int meaningCardPositionOf(int chosen, int positionCount);

} // namespace vellorin
