#pragma once

#include <QSize>

#include <cstdint>
#include <functional>

namespace vellorin {

// The size of the table (the main window) in pixels and its centre.
struct TableGeometry {
    std::int32_t tableWidthPx = 0;
    std::int32_t tableHeightPx = 0;
    std::int32_t tableCentreX = 0;
    std::int32_t tableCentreY = 0;
};

// The main window tells the data layer how large the table is; without one the
// geometry stays as it was.
void setTableSizeSource(std::function<QSize()> source);

void MEASURE_TABLE(TableGeometry& geometry);

} // namespace vellorin
