/*
 * Places items on the table by measuring it in its own unzoomed pixels through measureTable, then
 * converting the result back to screen pixels with the zoom.
 */
#include "table/TablePlaces.h"

#include "datafiles/TableGeometry.h"
#include "engine/Placement.h"
#include "table/ZoomMapping.h"

#include <QWidget>

namespace vellorin {

QSize tableSizeOf(const QWidget& table, const ZoomMapping& zoom) {
    // The size comes from the top-level window's frame, not the table widget itself, converted
    // into table pixels.
    return zoom.toTable(table.window()->frameGeometry().size());
}

int tableCentreX(const QWidget& table, const ZoomMapping& zoom) {
    return zoom.toScreen(measureTable(tableSizeOf(table, zoom)).tableCentreX);
}

void centreOnTable(const QWidget& table, const ZoomMapping& zoom, QWidget& item) {
    const TableGeometry geometry = measureTable(tableSizeOf(table, zoom));
    // The top-left comes from the table's centre in screen pixels and the item's current size, so
    // the item must already have its final size, as the callers ensure by setting the caption
    // first.
    item.move(cardTopLeft(zoom.toScreen(QPoint(geometry.tableCentreX, geometry.tableCentreY)),
                          item.size()));
}

} // namespace vellorin
