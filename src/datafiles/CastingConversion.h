#pragma once

#include "datafiles/Casting.h"
#include "datafiles/CastingDefinition.h"

namespace vellorin {

// The meaning display as its stored mode 0..6, the order in which the casting settings
// window offers them; an unknown mode reads as 0, the meaning panel.
MeaningDisplay meaningDisplayOf(int mode);
int meaningDisplayMode(MeaningDisplay display);

// A casting file's record and the casting it holds. The record is the file's format and
// nothing beyond the casting file sees it; a record the program wrote goes to a casting and
// back unchanged. Counts beyond their lists are cut to what the lists hold, and the meaning
// card's position is read as the reading takes it (meaningCardPositionOf).
Casting castingOf(const CastingDefinition& record);
CastingDefinition recordOf(const Casting& casting);

// The operation sequence as stored: two characters a code, 0..9 as a blank and the digit.
QString operationSequenceText(const std::vector<Operation>& operations);
// The first `count` codes of a stored sequence, fewer when the text holds fewer.
std::vector<Operation> operationsOfSequenceText(const QString& text, int count);

} // namespace vellorin
