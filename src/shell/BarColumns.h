#pragma once

namespace vellorin {

// The five button columns of the bars, spread over the screen width: column k (1..5)
// starts at k * f - m, with f a sixth of the width and m half of f, both rounded with
// halves to even.
struct BarColumns {
    int f = 0;
    int m = 0;
    int left(int column) const { return column * f - m; }
};

BarColumns barColumns(int screenWidthPx);

} // namespace vellorin
