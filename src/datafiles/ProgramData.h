#pragma once

#include "datafiles/HistoryRing.h"
#include "datafiles/MeaningTables.h"
#include "datafiles/SettingsRecord.h"

namespace vellorin {

// What the program reads at start and keeps until it ends: the basic settings, the card
// meanings and the history of results, and which page of the casting registry the bars
// and the casting list show.
struct ProgramData {
    SettingsRecord settings;
    MeaningTables meanings;
    HistoryRing history;
    int castingPage = 0;              // 0..4: slots 50 * page + 1 .. 50 * page + 50
    bool castingNamesChanged = false; // a casting was renamed: the settings are saved at exit
};

} // namespace vellorin
