#include "shell/BarColumns.h"

#include "datafiles/RecordNumbers.h"

namespace vellorin {

BarColumns barColumns(int screenWidthPx) {
    BarColumns columns;
    std::int32_t f = 0, m = 0;
    assignRounded(screenWidthPx / 6.0, f);
    assignRounded(f / 2.0, m);
    columns.f = f;
    columns.m = m;
    return columns;
}

} // namespace vellorin
