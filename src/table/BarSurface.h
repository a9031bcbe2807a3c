#pragma once

#include <QImage>
#include <QWidget>

namespace vellorin {

// A picture surface for the label-buttons of a docked bar: its back colour, its
// background picture (the bar tile laid side by side, tiledBar) and the bevels of its
// buttons on top.
class BarSurface : public QWidget {
    Q_OBJECT

public:
    explicit BarSurface(QWidget* parent = nullptr);

    void setBackColour(const QColor& colour);
    // Drawn from the top-left corner at its own size; a null picture leaves only the
    // back colour.
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundPicture() const { return picture_; }

signals:
    // A press on the bar itself, not on one of its buttons.
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor backColour_;
    QImage picture_;
};

} // namespace vellorin
