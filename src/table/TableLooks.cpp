/*
 * Turns the settings' colour-number texts into widget palettes, and gives the table's base font
 * and the look that the deck operations' read-outs share.
 */
#include "table/TableLooks.h"

#include "datafiles/ColourNumber.h"
#include "datafiles/SettingsRecord.h"

#include <QWidget>

namespace vellorin {

QFont tableFont(int pointSize) {
    return QFont(QStringLiteral("ＭＳ Ｐ明朝"), pointSize);
}

void setBackColour(QWidget& widget, const QString& colourNumber) {
    // colourFromNumberText yields an optional; when it holds nothing, the palette is never
    // touched, so an unreadable setting keeps the colour the widget had.
    if (const auto colour = colourFromNumberText(colourNumber)) {
        QPalette colours = widget.palette();
        colours.setColor(QPalette::Window, *colour);
        widget.setPalette(colours);
        // A child widget paints its Window colour only with auto-fill on; without it the new
        // colour would not show.
        widget.setAutoFillBackground(true);
    }
}

void setTextColour(QWidget& widget, const QString& colourNumber) {
    if (const auto colour = colourFromNumberText(colourNumber)) {
        QPalette colours = widget.palette();
        colours.setColor(QPalette::WindowText, *colour);
        widget.setPalette(colours);
    }
}

LabelLook operationReadoutLook(const SettingsRecord& s) {
    // The three settings go in text colour, back colour, back style order; both read-outs in
    // TableTexts take this same look.
    return {s.operationTextColour, s.operationBackColour, s.operationBackStyle};
}

} // namespace vellorin
