#include "table/CardSurface.h"

#include "table/ZoomMapping.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace vellorin {

namespace {
// The size of a card surface until it is given a picture.
constexpr QSize designSize(50, 80);

// The picture for `size` screen pixels at the screen's pixel ratio. A deck lays the same
// back on many cards, so scaled pictures are kept by the picture and the size.
QPixmap shownPicture(const QImage& picture, QSize size, qreal pixelRatio) {
    const QSize devicePixels = ZoomMapping{pixelRatio}.toScreen(size);
    if (devicePixels == picture.size())
        return QPixmap::fromImage(picture);
    const QString key = QStringLiteral("card %1 %2x%3")
                            .arg(picture.cacheKey())
                            .arg(devicePixels.width())
                            .arg(devicePixels.height());
    QPixmap shown;
    if (!QPixmapCache::find(key, &shown)) {
        shown = QPixmap::fromImage(
            picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QPixmapCache::insert(key, shown);
    }
    shown.setDevicePixelRatio(pixelRatio);
    return shown;
}

} // namespace

CardSurface::CardSurface(QWidget* parent) : QLabel(parent), naturalSize_(designSize) {
    setTextFormat(Qt::PlainText);
    resize(designSize);
    hide();
}

void CardSurface::setPicture(const QImage& picture) {
    if (picture.isNull())
        return;
    picture_ = picture;
    // A picture drawn for a finer screen counts in the table's pixels all the same.
    naturalSize_ = picture.deviceIndependentSize().toSize();
    showAtZoom();
}

void CardSurface::setNaturalSize(QSize size) {
    naturalSize_ = size;
    showAtZoom();
}

void CardSurface::setZoom(double factor) {
    if (factor == zoom_)
        return;
    zoom_ = factor;
    showAtZoom();
}

void CardSurface::showAtZoom() {
    const QSize size = ZoomMapping{zoom_}.toScreen(naturalSize_);
    if (!picture_.isNull())
        setPixmap(shownPicture(picture_, size, devicePixelRatioF()));
    resize(size);
}

void CardSurface::setMark(const QString& mark) {
    mark_ = mark;
    // While a layout is arranged, a card is what its mark says.
    setAccessibleName(mark);
    setAccessibleDescription(QString());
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
        markFont.setPointSizeF(13.5 * zoom_);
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
