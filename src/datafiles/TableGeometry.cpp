/*
 * Measures a table's size and its centre from a pixel size.
 */
#include "datafiles/TableGeometry.h"

#include "datafiles/RecordNumbers.h"

namespace vellorin {

TableGeometry measureTable(QSize tableSize) {
    TableGeometry geometry;
    geometry.tableWidthPx = tableSize.width();
    geometry.tableHeightPx = tableSize.height();
    // A width of 801 halves to 400.5, which rounds to even: 400.
    assignRounded(tableSize.width() / 2.0, geometry.tableCentreX);
    assignRounded(tableSize.height() / 2.0, geometry.tableCentreY);
    return geometry;
}

} // namespace vellorin
