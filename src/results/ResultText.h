#pragma once

#include <QString>

namespace vellorin {

struct MeaningTables;
struct ResultEntry;

// The result as the result list shows, copies and prints it: the header with the counts,
// a block for every position that is not disabled and for each special card the result
// has, each line ended by CR+LF.
QString resultText(const ResultEntry& entry, const MeaningTables& meanings);

} // namespace vellorin
