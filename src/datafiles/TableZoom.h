#pragma once

#include <QSize>
#include <QString>

#include <array>

namespace vellorin {

// How large the table shows a casting: fitted to the window, or a fixed percentage of the
// table's own pixels.
enum class TableZoom {
    Automatic = 0,
    Percent100 = 100,
    Percent125 = 125,
    Percent150 = 150,
    Percent200 = 200
};

// The choices in the order the basic settings offer them.
inline constexpr std::array<TableZoom, 5> tableZoomChoices{
    TableZoom::Automatic, TableZoom::Percent100, TableZoom::Percent125, TableZoom::Percent150,
    TableZoom::Percent200};

// "自動", "100 %", ...
QString tableZoomCaption(TableZoom zoom);

// The factor from table pixels to screen pixels. Automatic fits the table a casting was laid
// out on into the table there is, in steps of 5 %, so that resizing by a few pixels leaves
// the cards as they are; it never shrinks the table below its own pixels.
double tableZoomFactor(TableZoom zoom, QSize laidOutOn, QSize table);

// The zoom as its file keeps it: "0" for automatic, else the percentage. Anything else reads
// as automatic.
QString tableZoomText(TableZoom zoom);
TableZoom tableZoomFromText(const QString& text);

// DATA/VIEW.DAT, a file of its own beside the settings so that Rune.DAT keeps its fields:
// the version and the zoom. A missing file is automatic.
QString tableZoomFilePath();
TableZoom loadTableZoom();
bool saveTableZoom(TableZoom zoom);

} // namespace vellorin
