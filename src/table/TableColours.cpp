/*
 * Applies the program's colour settings to MAIN_P's table widgets: the table's back, the card
 * labels and names, the read-outs and captions, the meaning bars and panel, and the bar buttons.
 * Most label-like widgets take a LabelLook of text colour, back colour and back style, while the
 * meaning bars take separate text and back colours. Colours come as number text, and one that
 * colourFromNumberText cannot read leaves that widget's palette as it was. Every widget named must
 * already exist, since each pointer is dereferenced.
 */
#include "table/TableColours.h"

#include "shell/ColourNumber.h"
#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "table/CardSurface.h"
#include "table/LabelButton.h"
#include "table/TableLabel.h"

namespace vellorin {

namespace {

void setBackColour(QWidget& widget, const QString& colourNumber) {
    if (const auto colour = colourFromNumberText(colourNumber)) {
        QPalette colours = widget.palette();
        colours.setColor(QPalette::Window, *colour);
        widget.setPalette(colours);
        // Without automatic fill the widget would not paint the Window colour set above.
        widget.setAutoFillBackground(true);
    }
}

void setTextColour(QWidget& widget, const QString& colourNumber) {
    if (const auto colour = colourFromNumberText(colourNumber)) {
        QPalette colours = widget.palette();
        // Only the text colour changes; the widget's back is left to its own settings.
        colours.setColor(QPalette::WindowText, *colour);
        widget.setPalette(colours);
    }
}

} // namespace

void APPLY_TABLE_COLOURS(MAIN_P& w) {
    const SettingsRecord& s = program().settings;
    setBackColour(w, s.tableBackColour);
    const LabelLook labels{s.labelTextColour, s.labelBackColour, s.labelBackStyle};
    const LabelLook names{s.cardNameTextColour, s.cardNameBackColour, s.cardNameBackStyle};
    // Slots 1 to 78 are set; slot 0 is not touched.
    for (int i = 1; i <= 78; ++i) {
        w.Label10[i]->setLook(labels);
        w.Label3[i]->setLook(names);
    }
    w.Label6->setLook({s.messageTextColour, s.messageBackColour, s.messageBackStyle});
    const LabelLook readOuts{s.operationTextColour, s.operationBackColour, s.operationBackStyle};
    for (TableLabel* readOut : {w.Label14, w.Label5, w.Label17[0], w.Label17[1], w.Label17[2],
                                w.Label18[0], w.Label18[1], w.Label18[2]})
        readOut->setLook(readOuts);
    for (LabelButton* caption : {w.Label19, w.Label20})
        caption->setLooks(readOuts, readOuts);
    for (TableLabel* text : {w.Label21, w.Label16[0]})
        setTextColour(*text, s.meaningTopBarTextColour);
    setBackColour(*w.Picture8, s.meaningTopBarBackColour);
    for (TableLabel* text : {w.Label22, w.Label16[1]})
        setTextColour(*text, s.meaningBottomBarTextColour);
    setBackColour(*w.Picture10, s.meaningBottomBarBackColour);
    setBackColour(*w.Picture4, s.meaningPanelBackColour);
    w.Label4[0]->setLook({s.panelLabelTextColour, s.panelLabelBackColour, s.panelLabelBackStyle});
    w.Label4[1]->setLook(
        {s.panelCardNameTextColour, s.panelCardNameBackColour, s.panelCardNameBackStyle});
    w.Label4[2]->setLook(
        {s.panelOrientationTextColour, s.panelOrientationBackColour, s.panelOrientationBackStyle});
    w.Label4[3]->setLook(
        {s.panelMeaningTextColour, s.panelMeaningBackColour, s.panelMeaningBackStyle});
    const LabelLook normal{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle};
    const LabelLook selected{s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
                             s.barButtonSelectedBackStyle};
    // Bar buttons 1 to 50 are set, each with a normal and a selected look.
    for (int i = 1; i <= 50; ++i)
        w.Label1[i]->setLooks(normal, selected);
    for (LabelButton* command : w.Label2)
        command->setLooks(normal, selected);
}

} // namespace vellorin
