#pragma once

#include "datafiles/SettingsRecord.h"
#include "widgets/LabelLook.h"

#include <QColor>

#include <array>

namespace vellorin {

// What the sample of a colour item shows: a text in its element's colours, the whole
// background the elements stand on, or a casting's line.
enum class SampleShows { Text, WholeBackground, Line };
// The background an element stands on.
enum class ColourGround { Table, MeaningPanel };

using SettingsText = QString SettingsRecord::*;

// One entry of the colour list: the colour setting it edits and how its sample shows it.
struct ColourItem {
    const char16_t* caption;
    SettingsText colour;
    SettingsText backStyle; // for the background items that may be transparent, else null
    SampleShows sample;
    ColourGround ground;
    // The text colour, back colour and back style of the element the item colours; the meaning
    // bars have no style and always fill their background.
    SettingsText elementText = nullptr;
    SettingsText elementBack = nullptr;
    SettingsText elementStyle = nullptr;
};

constexpr int colourItemCount = 29;
// The colour list in its order; the line's item is the one with the Line sample.
const std::array<ColourItem, colourItemCount>& colourItems();

// The palette: box 3k + j lies in column k (0..15), row j (0..2).
constexpr int paletteBoxCount = 48;
QColor paletteColour(int box);

// The look of the item's element and the colour of the background it stands on.
LabelLook sampleLook(const SettingsRecord& settings, const ColourItem& item);
QString groundColour(const SettingsRecord& settings, const ColourItem& item);

// A chosen colour becomes the item's; an item that may be transparent turns opaque.
void setItemColour(SettingsRecord& settings, const ColourItem& item, const QColor& colour);
// "透明色": an opaque background turns transparent, a transparent one opaque.
void toggleBackStyle(SettingsRecord& settings, const ColourItem& item);
// "反転色": lines drawn normally ("13") are drawn inverting what lies beneath ("6") and back;
// a draw mode of another value stays.
void toggleLineDrawMode(SettingsRecord& settings);
bool linesInvert(const SettingsRecord& settings);

} // namespace vellorin
