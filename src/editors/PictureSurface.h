#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace vellorin {

// The card editor's picture at its own size. While a turn grows, only the part made so far
// shows on a black ground, and each frame repaints just the band it adds.
class PictureSurface final : public QWidget {
    Q_OBJECT

public:
    explicit PictureSurface(QWidget* parent = nullptr);

    // Shows `picture` whole, or only its part `shown`.
    void setPicture(const QPixmap& picture);
    void setPicture(const QPixmap& picture, const QRect& shown);
    void showPart(const QRect& shown);
    QRect shownPart() const { return part; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    QRect part;
};

} // namespace vellorin
