#include "results/ResultPicture.h"

#include "table/CardSurface.h"
#include "table/TableMeasures.h"
#include "table/TableWidget.h"

#include <vector>

namespace vellorin {

namespace {

// The parts of the meaning display that a mode uses: the panel, the upper bar, the lower
// bar.
std::vector<QWidget*> meaningDisplayOf(TableWidget& table, int meaningDisplayMode) {
    switch (meaningDisplayMode) {
    case 0:
    case 4:
        return {table.meaningPanel};
    case 1:
        return {table.upperMeaningBar, table.lowerMeaningBar};
    case 2:
    case 5:
        return {table.upperMeaningBar};
    case 3:
    case 6:
        return {table.lowerMeaningBar};
    default:
        return {};
    }
}

} // namespace

QImage tablePicture(TableWidget& table, int positionCount, int meaningDisplayMode) {
    for (int position = 1; position <= positionCount && position <= 78; ++position)
        table.raiseCard(position);
    std::vector<QWidget*> hidden;
    for (QWidget* part : meaningDisplayOf(table, meaningDisplayMode))
        if (part->isVisible()) {
            part->hide();
            hidden.push_back(part);
        }
    const QImage picture =
        table.grab(QRect(0, barHeight, table.width(), table.height() - 2 * barHeight)).toImage();
    // What was showing comes back, in front of the cards.
    for (QWidget* part : hidden) {
        part->show();
        part->raise();
    }
    return picture;
}

} // namespace vellorin
