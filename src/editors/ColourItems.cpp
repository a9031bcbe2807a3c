/*
 * Holds the table of colour items the colour settings edit, and the functions that read and change
 * them in a SettingsRecord. Each item names its colour setting by member pointer, with an optional
 * member for its background style, the kind of sample and the ground it is shown on, and, for text
 * items, the three members that make up its sample's look. sampleLook, groundColour, setItemColour
 * and toggleBackStyle all work through those pointers, so they need no case per item. The palette
 * and the line draw mode are handled beside them.
 */
#include "editors/ColourItems.h"

#include "datafiles/ColourNumber.h"
#include "datafiles/RecordNumbers.h"

namespace vellorin {

namespace {

using S = SettingsRecord;
using enum SampleShows;
using enum ColourGround;

// The two values of lineDrawMode that toggleLineDrawMode switches between; any other stored value
// is left as it is.
constexpr int normalDrawMode = 13;
constexpr int invertingDrawMode = 6;

// Each text item has two rows, one for its text colour and one for its background, and both carry
// the same sample members, so the sample looks the same whichever row is chosen. Only background
// rows carry a back-style member, and the meaning bars have none. The screen background, the panel
// background and the line have no sample members.
const std::array<ColourItem, colourItemCount> items = {{
    {u"画面背景色", &S::tableBackColour, nullptr, WholeBackground, Table},
    {u"ラベル（　文字色　）", &S::labelTextColour, nullptr, Text, Table, &S::labelTextColour,
     &S::labelBackColour, &S::labelBackStyle},
    {u"ラベル（　背景色　）", &S::labelBackColour, &S::labelBackStyle, Text, Table,
     &S::labelTextColour, &S::labelBackColour, &S::labelBackStyle},
    {u"カード名称（　文字色　）", &S::cardNameTextColour, nullptr, Text, Table,
     &S::cardNameTextColour, &S::cardNameBackColour, &S::cardNameBackStyle},
    {u"カード名称（　背景色　）", &S::cardNameBackColour, &S::cardNameBackStyle, Text, Table,
     &S::cardNameTextColour, &S::cardNameBackColour, &S::cardNameBackStyle},
    {u"メッセージ（　文字色　）", &S::messageTextColour, nullptr, Text, Table,
     &S::messageTextColour, &S::messageBackColour, &S::messageBackStyle},
    {u"メッセージ（　背景色　）", &S::messageBackColour, &S::messageBackStyle, Text, Table,
     &S::messageTextColour, &S::messageBackColour, &S::messageBackStyle},
    {u"操作表示（　文字色　）", &S::operationTextColour, nullptr, Text, Table,
     &S::operationTextColour, &S::operationBackColour, &S::operationBackStyle},
    {u"操作表示（　背景色　）", &S::operationBackColour, &S::operationBackStyle, Text, Table,
     &S::operationTextColour, &S::operationBackColour, &S::operationBackStyle},
    {u"操作説明表示（　文字色　）", &S::operationHelpTextColour, nullptr, Text, Table,
     &S::operationHelpTextColour, &S::operationHelpBackColour, &S::operationHelpBackStyle},
    {u"操作説明表示（　背景色　）", &S::operationHelpBackColour, &S::operationHelpBackStyle, Text,
     Table, &S::operationHelpTextColour, &S::operationHelpBackColour, &S::operationHelpBackStyle},
    {u"ライン色", &S::lineColour, nullptr, Line, Table},
    {u"意味表示上バー（　文字色　）", &S::meaningTopBarTextColour, nullptr, Text, Table,
     &S::meaningTopBarTextColour, &S::meaningTopBarBackColour},
    {u"意味表示上バー（　背景色　）", &S::meaningTopBarBackColour, nullptr, Text, Table,
     &S::meaningTopBarTextColour, &S::meaningTopBarBackColour},
    {u"意味表示下バー（　文字色　）", &S::meaningBottomBarTextColour, nullptr, Text, Table,
     &S::meaningBottomBarTextColour, &S::meaningBottomBarBackColour},
    {u"意味表示下バー（　背景色　）", &S::meaningBottomBarBackColour, nullptr, Text, Table,
     &S::meaningBottomBarTextColour, &S::meaningBottomBarBackColour},
    {u"意味表示パネル背景色", &S::meaningPanelBackColour, nullptr, WholeBackground, MeaningPanel},
    {u"意味表示パネル（　ラベル文字色　）", &S::panelLabelTextColour, nullptr, Text, MeaningPanel,
     &S::panelLabelTextColour, &S::panelLabelBackColour, &S::panelLabelBackStyle},
    {u"意味表示パネル（　ラベル背景色　）", &S::panelLabelBackColour, &S::panelLabelBackStyle, Text,
     MeaningPanel, &S::panelLabelTextColour, &S::panelLabelBackColour, &S::panelLabelBackStyle},
    {u"意味表示パネル（　カード名称／文字色　）", &S::panelCardNameTextColour, nullptr, Text,
     MeaningPanel, &S::panelCardNameTextColour, &S::panelCardNameBackColour,
     &S::panelCardNameBackStyle},
    {u"意味表示パネル（　カード名称／背景色　）", &S::panelCardNameBackColour,
     &S::panelCardNameBackStyle, Text, MeaningPanel, &S::panelCardNameTextColour,
     &S::panelCardNameBackColour, &S::panelCardNameBackStyle},
    {u"意味表示パネル（　正逆／文字色　）", &S::panelOrientationTextColour, nullptr, Text,
     MeaningPanel, &S::panelOrientationTextColour, &S::panelOrientationBackColour,
     &S::panelOrientationBackStyle},
    {u"意味表示パネル（　正逆／背景色　）", &S::panelOrientationBackColour,
     &S::panelOrientationBackStyle, Text, MeaningPanel, &S::panelOrientationTextColour,
     &S::panelOrientationBackColour, &S::panelOrientationBackStyle},
    {u"意味表示パネル（　意味／文字色　）", &S::panelMeaningTextColour, nullptr, Text, MeaningPanel,
     &S::panelMeaningTextColour, &S::panelMeaningBackColour, &S::panelMeaningBackStyle},
    {u"意味表示パネル（　意味／背景色　）", &S::panelMeaningBackColour, &S::panelMeaningBackStyle,
     Text, MeaningPanel, &S::panelMeaningTextColour, &S::panelMeaningBackColour,
     &S::panelMeaningBackStyle},
    {u"上下バーボタン（　通常時／文字色　）", &S::barButtonTextColour, nullptr, Text, Table,
     &S::barButtonTextColour, &S::barButtonBackColour, &S::barButtonBackStyle},
    {u"上下バーボタン（　通常時／背景色　）", &S::barButtonBackColour, &S::barButtonBackStyle, Text,
     Table, &S::barButtonTextColour, &S::barButtonBackColour, &S::barButtonBackStyle},
    {u"上下バーボタン（　選択時／文字色　）", &S::barButtonSelectedTextColour, nullptr, Text, Table,
     &S::barButtonSelectedTextColour, &S::barButtonSelectedBackColour,
     &S::barButtonSelectedBackStyle},
    {u"上下バーボタン（　選択時／背景色　）", &S::barButtonSelectedBackColour,
     &S::barButtonSelectedBackStyle, Text, Table, &S::barButtonSelectedTextColour,
     &S::barButtonSelectedBackColour, &S::barButtonSelectedBackStyle},
}};

// Red, green and blue of the palette by column, top to bottom.
constexpr unsigned char palette[16][3][3] = {
    {{255, 255, 255}, {192, 192, 192}, {128, 128, 128}},
    {{224, 224, 224}, {64, 64, 64}, {0, 0, 0}},
    {{255, 192, 192}, {255, 128, 128}, {255, 0, 0}},
    {{255, 224, 192}, {255, 192, 128}, {255, 128, 0}},
    {{255, 255, 224}, {255, 255, 128}, {255, 255, 0}},
    {{192, 255, 192}, {128, 255, 128}, {0, 255, 0}},
    {{192, 255, 255}, {128, 255, 255}, {0, 255, 255}},
    {{192, 192, 255}, {128, 128, 255}, {0, 0, 255}},
    {{255, 192, 255}, {255, 128, 255}, {255, 0, 255}},
    {{192, 0, 0}, {128, 0, 0}, {64, 0, 0}},
    {{192, 64, 0}, {128, 64, 0}, {128, 64, 64}},
    {{192, 192, 0}, {128, 128, 0}, {64, 64, 0}},
    {{0, 192, 0}, {0, 128, 0}, {0, 64, 0}},
    {{0, 192, 192}, {0, 128, 128}, {0, 64, 64}},
    {{0, 0, 192}, {0, 0, 128}, {0, 0, 64}},
    {{192, 0, 192}, {128, 0, 128}, {64, 0, 64}},
};

// Back styles are stored as these texts; setItemColour and toggleBackStyle write only these two.
const QString opaque = QStringLiteral("1");
const QString transparent = QStringLiteral("0");

} // namespace

const std::array<ColourItem, colourItemCount>& colourItems() {
    return items;
}

// A box out of range gives a default, invalid QColor. box / 3 picks the table's outer entry and
// box % 3 the colour within it, so box 7 reads entry 2, colour 1.
QColor paletteColour(int box) {
    if (box < 0 || box >= paletteBoxCount)
        return {};
    const unsigned char* rgb = palette[box / 3][box % 3];
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// Items without sample members give an empty LabelLook; an item without a style member, such as a
// meaning bar row, samples as opaque.
LabelLook sampleLook(const SettingsRecord& s, const ColourItem& item) {
    if (!item.elementText)
        return {};
    return {s.*item.elementText, s.*item.elementBack,
            item.elementStyle ? s.*item.elementStyle : opaque};
}

// Only the MeaningPanel ground reads the panel's back colour; every other ground falls to the
// table's.
QString groundColour(const SettingsRecord& s, const ColourItem& item) {
    return item.ground == ColourGround::MeaningPanel ? s.meaningPanelBackColour : s.tableBackColour;
}

// Choosing a background colour also sets its style opaque, so the colour just chosen is seen
// rather than hidden by a transparent style.
void setItemColour(SettingsRecord& s, const ColourItem& item, const QColor& colour) {
    s.*item.colour = colourNumberText(colour);
    if (item.backStyle)
        s.*item.backStyle = opaque;
}

// Items without a back style are left alone. A stored style other than the two texts becomes
// opaque, since only exactly "1" turns transparent.
void toggleBackStyle(SettingsRecord& s, const ColourItem& item) {
    if (item.backStyle)
        s.*item.backStyle = s.*item.backStyle == opaque ? transparent : opaque;
}

// readDecimal's result is compared as a double with the two modes; a mode matching neither stays
// unchanged.
void toggleLineDrawMode(SettingsRecord& s) {
    const double mode = readDecimal(s.lineDrawMode);
    if (mode == normalDrawMode)
        s.lineDrawMode = QString::number(invertingDrawMode);
    else if (mode == invertingDrawMode)
        s.lineDrawMode = QString::number(normalDrawMode);
}

// True only for the inverting mode; any other stored value counts as not inverting.
bool linesInvert(const SettingsRecord& s) {
    return readDecimal(s.lineDrawMode) == invertingDrawMode;
}

} // namespace vellorin
