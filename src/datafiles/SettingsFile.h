#pragma once

#include "datafiles/FieldTable.h"
#include "datafiles/SettingsRecord.h"

namespace vellorin {

// The 720 fields of DATA/Rune.DAT after the version field, in file order.
const FieldTable<SettingsRecord>& settingsFieldTable();

QString settingsFilePath();

// Loads DATA/Rune.DAT; false (and nothing changed) when it is missing, empty or refused.
bool loadSettings(SettingsRecord& settings);

// Writes every field of the settings to DATA/Rune.DAT; a failed write is reported.
bool saveSettings(const SettingsRecord& settings);

} // namespace vellorin
