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
    // The mouse wheel turned over the bar or its buttons: +1 a notch towards the user (the
    // next page), -1 a notch away.
    void wheelTurned(int notches);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor backColour_;
    QImage picture_;
    int wheelTurn = 0; // eighths of a degree not yet counted as a notch
};

} // namespace vellorin
