#pragma once

#include "datafiles/Casting.h"
#include "datafiles/CastingDefinition.h"
#include "datafiles/FieldTable.h"
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableGeometry.h"

#include <array>

namespace vellorin {

// Counts of positions and labels, and position numbers (0: none): the meaning card's, and the
// line ends the casting settings window takes.
inline constexpr FieldRange positionNumberRange{0, castingPositionCount};
// Line widths in pixels.
inline constexpr FieldRange lineWidthRange{0, 100};

// Fields 1..883 of DATA/SP<n>.DAT, in file order.
const FieldTable<CastingDefinition>& castingFieldTable();

QString castingFilePath(int slot);

// What reading a casting file gave: nothing (a missing or empty file), a file refused with
// its version message, or the casting.
struct CastingRead {
    enum class Status { Missing, Refused, Read };
    Status status = Status::Missing;
    Casting casting;
};

// Reads slot n and, when the settings ask for it, centres its layout on the present table.
CastingRead loadCasting(int slot, const SettingsRecord& settings, QSize tableSize);

// Every place of the casting moved by `by`, within the places a casting file holds.
void moveCastingBy(Casting& casting, QPoint by);

// Writes the casting to slot n under the slot's registry name and the present table size,
// unless the slot is change-forbidden. False when nothing was written.
bool saveCasting(int slot, const Casting& casting, const SettingsRecord& settings, QSize tableSize);

// Copies the file of slot `from` over the file of slot `to`, whole or not at all: whatever
// fails, the target keeps what it held, and the failure is reported with the file's name.
bool copyCastingFile(int from, int to);

// The casting registry's view of slot names: the names read, and the texts of the 50
// labels of the page being shown.
struct RegistryNames {
    std::array<QString, castingSlotCount + 1> registryNames;
    std::array<QString, 51> labelTexts; // labels 1..50
};

bool readCastingName(int slot, int registryPage, RegistryNames& registry);

} // namespace vellorin
