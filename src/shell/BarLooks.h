#pragma once

#include "widgets/LabelLook.h"

namespace vellorin {

struct SettingsRecord;

// The looks of the table window's bar buttons as the settings give them: the casting and
// command bars, and the arranging bars that take their place.
struct BarLooks {
    LabelLook normal;
    LabelLook selected;
};

BarLooks barLooks(const SettingsRecord& settings);

} // namespace vellorin
