#pragma once

#include <QString>

class QLabel;

namespace vellorin {

// Colours of a label or button as the settings hold them: colour numbers as decimal text
// and the back style "0" (transparent) or "1" (opaque).
struct LabelLook {
    QString textColour;
    QString backColour;
    QString backStyle;
};

// Applies the look; a colour or style without a valid value keeps the one before.
void applyLabelLook(QLabel& label, const LabelLook& look);

} // namespace vellorin
