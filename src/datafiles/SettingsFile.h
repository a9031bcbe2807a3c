#pragma once

#include "datafiles/FieldTable.h"
#include "datafiles/SettingsRecord.h"

namespace vellorin {

// The timings the basic settings window offers: delays of up to 100000000 counts, a card
// movement of up to 1000 frames, a shuffle of at most 600 s (held in hundredths).
inline constexpr FieldRange delayRange{0, 100'000'000};
inline constexpr FieldRange moveFramesRange{0, 1000};
inline constexpr FieldRange shuffleTimeRange{0, 60'000};

// The 720 fields of DATA/Rune.DAT after the version field, in file order.
const FieldTable<SettingsRecord>& settingsFieldTable();

QString settingsFilePath();

// Loads DATA/Rune.DAT and the table zoom of DATA/VIEW.DAT; false (and nothing changed) when it is
// missing, empty or refused.
bool loadSettings(SettingsRecord& settings);

// Writes every field of the settings to DATA/Rune.DAT and the table zoom to DATA/VIEW.DAT;
// a failed write is reported.
bool saveSettings(const SettingsRecord& settings);

} // namespace vellorin
