#include "widgets/BarSurface.h"

#include "datafiles/TableMeasures.h"
#include "widgets/BevelPainting.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace vellorin {

BarSurface::BarSurface(QWidget* parent)
    : QWidget(parent), backColour_(palette().color(QPalette::Window)) {}

void BarSurface::setBackColour(const QColor& colour) {
    backColour_ = colour;
    update();
}

void BarSurface::setBackgroundPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

// The bar's tip is about the bar itself: over a button it does not show.
bool BarSurface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip &&
        childAt(static_cast<QHelpEvent*>(event)->pos()) != nullptr) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void BarSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    // A bar grown with the table's zoom grows its picture alike.
    if (height() > barHeight) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, picture_.width() * height() / barHeight,
                                picture_.height() * height() / barHeight),
                          picture_);
    } else
        painter.drawImage(0, 0, picture_);
    paintLabelButtonBevels(*this, painter);
}

void BarSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

// Touchpads turn in small steps; a page turns once they add up to a notch.
void BarSurface::wheelEvent(QWheelEvent* event) {
    constexpr int notch = 120;
    event->accept();
    wheelTurn -= event->angleDelta().y();
    const int notches = wheelTurn / notch;
    if (notches == 0)
        return;
    wheelTurn -= notches * notch;
    emit wheelTurned(notches);
}

} // namespace vellorin
