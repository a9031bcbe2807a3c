#pragma once

#include <QSize>

#include <cstdint>

namespace vellorin {

// The size of the table in pixels and its centre. The table is measured on the main
// window's outer size, as the stored castings were laid out.
struct TableGeometry {
    std::int32_t tableWidthPx = 0;
    std::int32_t tableHeightPx = 0;
    std::int32_t tableCentreX = 0;
    std::int32_t tableCentreY = 0;
};

// The centre is half of each side, rounded with halves to even.
TableGeometry measureTable(QSize tableSize);

} // namespace vellorin
