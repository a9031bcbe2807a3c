#pragma once

#include "datafiles/SettingsRecord.h"

#include <QString>

namespace vellorin {

// Fills the font slots the settings leave empty: a missing name becomes the main
// window's own font, a size of 0 the element's default size (slots 18..20 have none).
void fillFontDefaults(SettingsRecord& settings, const QString& mainWindowFontName);

} // namespace vellorin
