#include "table/CardSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace vellorin {

namespace {
// The size of a card surface until it is given a picture.
constexpr QSize designSize(50, 80);
} // namespace

CardSurface::CardSurface(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    resize(designSize);
    hide();
}

void CardSurface::setPicture(const QImage& picture) {
    if (picture.isNull())
        return;
    picture_ = picture;
    setPixmap(QPixmap::fromImage(picture));
    resize(picture.size());
}

void CardSurface::setMark(const QString& mark) {
    mark_ = mark;
    update();
}

void CardSurface::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

void CardSurface::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!highlighted_ && mark_.isEmpty())
        return;
    QPainter painter(this);
    if (highlighted_) {
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(rect(), Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!mark_.isEmpty()) {
        QFont markFont(QStringLiteral("ＭＳ Ｐ明朝"));
        markFont.setPointSizeF(13.5);
        markFont.setBold(true);
        painter.setFont(markFont);
        // A light rim keeps the red number readable on a red or dark back.
        painter.setPen(QColor(255, 255, 255, 200));
        for (const QPoint rim : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            painter.drawText(rect().translated(rim), Qt::AlignCenter, mark_);
        painter.setPen(Qt::red);
        painter.drawText(rect(), Qt::AlignCenter, mark_);
    }
}

void CardSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button(), event->position().toPoint());
}

void CardSurface::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
}

} // namespace vellorin
