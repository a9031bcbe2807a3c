#pragma once

#include <QImage>
#include <QLabel>

namespace vellorin {

// A card on the table: a borderless surface that takes the natural size of its picture.
class CardSurface : public QLabel {
    Q_OBJECT

public:
    explicit CardSurface(QWidget* parent = nullptr);

    // A null picture leaves the surface as it is.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void pressed(Qt::MouseButton button, QPoint inside);
    void released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace vellorin
