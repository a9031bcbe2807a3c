#pragma once

class QPainter;
class QRect;
class QRegion;
class QWidget;

namespace vellorin {

struct RememberedBevel;

// The pixels of the surface that a bevel's lines cover around a button lying at `place`.
QRegion bevelArea(const QRect& place, const RememberedBevel& bevel);

// Paints the remembered bevels of the surface's shown label-buttons. A surface that
// carries buttons calls it from its paintEvent after its background, so that the bevels
// outlive every repaint.
void paintLabelButtonBevels(const QWidget& surface, QPainter& painter);

} // namespace vellorin
