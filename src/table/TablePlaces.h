#pragma once

#include <QSize>

class QWidget;

namespace vellorin {

struct ZoomMapping;

// Where the table's parts place what they centre on it.

// The castings were laid out on the window's outer size, in the table's own pixels.
QSize tableSizeOf(const QWidget& table, const ZoomMapping& zoom);
// In the table's drawn pixels, as the items centred on it are placed.
int tableCentreX(const QWidget& table, const ZoomMapping& zoom);
void centreOnTable(const QWidget& table, const ZoomMapping& zoom, QWidget& item);

} // namespace vellorin
