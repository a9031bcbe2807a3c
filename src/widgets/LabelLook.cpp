/*
 * Copies a look's colour numbers into a label's palette, and its back style into whether the label
 * fills its own background.
 */
#include "widgets/LabelLook.h"

#include "datafiles/ColourNumber.h"

#include <QLabel>

namespace vellorin {

void applyLabelLook(QLabel& label, const LabelLook& look) {
    QPalette colours = label.palette();
    if (const auto text = colourFromNumberText(look.textColour))
        colours.setColor(QPalette::WindowText, *text);
    if (const auto back = colourFromNumberText(look.backColour))
        colours.setColor(QPalette::Window, *back);
    label.setPalette(colours);
    // Only "0" and "1" change the fill; any other style, empty included, leaves it as it was.
    if (look.backStyle == QLatin1String("0") || look.backStyle == QLatin1String("1"))
        label.setAutoFillBackground(look.backStyle == QLatin1String("1"));
}

} // namespace vellorin
