#pragma once

#include "datafiles/CastingDefinition.h"
#include "datafiles/FieldTable.h"
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableGeometry.h"

#include <array>

namespace vellorin {

// Fields 1..883 of DATA/SP<n>.DAT, in file order.
const FieldTable<CastingDefinition>& castingFieldTable();

QString castingFilePath(int slot);

// Reads slot n into the casting and, when the settings ask for it, centres its layout on
// the present table. False when the file is missing (castingLoaded false) or of another
// version (castingLoaded set, nothing copied).
bool loadCasting(int slot, CastingDefinition& casting, const SettingsRecord& settings,
                 QSize tableSize);

// Writes the casting to slot n under the slot's registry name, unless the slot is
// change-forbidden. False when nothing was written.
bool saveCasting(int slot, CastingDefinition& casting, const SettingsRecord& settings,
                 QSize tableSize);

void clearCasting(CastingDefinition& casting);

// The casting registry's view of slot names: the names read, and the texts of the 50
// labels of the page being shown.
struct RegistryNames {
    std::array<QString, castingSlotCount + 1> registryNames;
    std::array<QString, 51> labelTexts; // labels 1..50
};

bool readCastingName(int slot, int registryPage, RegistryNames& registry);

} // namespace vellorin
