#pragma once

#include <QString>

namespace vellorin {

struct SettingsRecord;

// The caption of rune card 1..25 on the editors' buttons: the settings' caption, or the
// rune's own name where the settings hold none.
QString runeCaption(const SettingsRecord& settings, int card);

} // namespace vellorin
