#pragma once

#include "datafiles/CastingDefinition.h"
#include "datafiles/HistoryRing.h"
#include "datafiles/MeaningTables.h"
#include "datafiles/SettingsRecord.h"
#include "datafiles/TableGeometry.h"
#include "engine/DeckState.h"
#include "engine/EngineState.h"

#include <cstdint>

namespace vellorin {

// Everything that lives once for the whole run: the settings, the current casting, the
// card meanings, the history ring and the table measures.
struct ProgramState {
    SettingsRecord settings;
    CastingDefinition casting;
    MeaningTables meanings;
    HistoryRing history;
    TableGeometry table;
    DeckState deck;
    TableSlots positions;
    EngineState engine;

    std::int16_t castingPage = 0;
    std::int16_t castingNamesChanged = 0; // a casting was renamed: the settings are saved at exit
    std::int16_t registryPage = 0;
    std::int16_t splashShown = 0;
};

// The program's one state; tests replace it wholesale between cases.
ProgramState& program();

} // namespace vellorin
