#pragma once

class QPainter;
class QWidget;

namespace vellorin {

// Paints the remembered bevels of the surface's shown label-buttons. A surface that
// carries buttons calls it from its paintEvent after its background, so that the bevels
// outlive every repaint.
void paintLabelButtonBevels(const QWidget& surface, QPainter& painter);

} // namespace vellorin
