#include "datafiles/TableGeometry.h"

#include "datafiles/RecordNumbers.h"

namespace vellorin {

namespace {
std::function<QSize()>& tableSizeSource() {
    static std::function<QSize()> source;
    return source;
}
} // namespace

void setTableSizeSource(std::function<QSize()> source) {
    tableSizeSource() = std::move(source);
}

void MEASURE_TABLE(TableGeometry& geometry) {
    if (!tableSizeSource())
        return;
    const QSize size = tableSizeSource()();
    geometry.tableWidthPx = size.width();
    geometry.tableHeightPx = size.height();
    assignRounded(size.width() / 2.0, geometry.tableCentreX);
    assignRounded(size.height() / 2.0, geometry.tableCentreY);
}

} // namespace vellorin
