#pragma once

#include <QPoint>
#include <QString>

namespace vellorin {

// The arithmetic of arranging a layout on the table. The user counts the table's height from
// 26 pixels below its top, where the arranging toolbar ends; stored places stay in the
// table's own pixels.
constexpr int layoutOriginY = 26;
constexpr int gridStep = 10;

// A coordinate to the nearest multiple of the step: up from half a step on, toward zero
// below it.
int snappedToGrid(int value, int step = gridStep);

// An item's top-left corner snapped to the grid, which starts at the layout's origin.
QPoint snappedTopLeft(QPoint topLeft);

// "x<left> y<top from the origin>": where an item lies, as the toolbar reads it out.
QString positionReadout(QPoint topLeft);

// Where a reset puts the items: every card, label and name of the layout in one pile each
// near the left edge, the special cards below them.
constexpr QPoint resetCardTopLeft(10, 90);
constexpr QPoint resetLabelTopLeft(10, 75);
constexpr QPoint resetNameTopLeft(10, 210);
constexpr QPoint resetMeaningCardTopLeft(10, 250);
constexpr QPoint resetSignificatorTopLeft(10, 410);
constexpr QPoint resetKeyCardTopLeft(110, 410);

// The captions a reset gives: "3 番目のルーン" (or "3 枚目のカード" for tarot cards) and
// "カード名称 3"; while arranging, a name reads "名称3".
QString resetLabelText(int position, bool runes);
QString resetNameText(int position);
QString arrangedNameText(int position);

} // namespace vellorin
