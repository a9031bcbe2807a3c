/*
 * Gathers the bar buttons' normal and selected text colour, back colour and back style from the
 * settings.
 */
#include "shell/BarLooks.h"

#include "datafiles/SettingsRecord.h"

namespace vellorin {

BarLooks barLooks(const SettingsRecord& s) {
    return {{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle},
            {s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
             s.barButtonSelectedBackStyle}};
}

} // namespace vellorin
