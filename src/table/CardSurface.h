#pragma once

#include <QImage>
#include <QLabel>

namespace vellorin {

// A card on the table: a borderless surface that takes the natural size of its picture,
// times the table's zoom. The picture is drawn smoothly scaled for the screen's pixels.
class CardSurface : public QLabel {
    Q_OBJECT

public:
    explicit CardSurface(QWidget* parent = nullptr);

    // A null picture leaves the surface as it is.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // The size in table pixels: the picture's, or the one given until a picture comes.
    void setNaturalSize(QSize size);
    void setZoom(double factor);

    // While a layout is arranged: a text written in the card's middle (its position number,
    // or what a special card is) and the card shown inverted while it is the one selected.
    void setMark(const QString& mark);
    const QString& mark() const { return mark_; }
    void setHighlighted(bool highlighted);
    bool highlighted() const { return highlighted_; }

signals:
    void pressed(Qt::MouseButton button, QPoint inside);
    void released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showAtZoom();

    QImage picture_;
    QSize naturalSize_;
    double zoom_ = 1.0;
    QString mark_;
    bool highlighted_ = false;
};

} // namespace vellorin
