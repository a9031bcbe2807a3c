#pragma once

#include <QImage>

namespace vellorin {

class TableWidget;

// The table as the user sees it, between the casting bar and the command bar: the cards of
// positions 1..`positionCount` are brought to the front first, the last on top, and the
// part of the meaning display that `meaningDisplayMode` uses is left out of the picture.
QImage tablePicture(TableWidget& table, int positionCount, int meaningDisplayMode);

} // namespace vellorin
