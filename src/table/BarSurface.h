#pragma once

#include <QPixmap>
#include <QWidget>

namespace vellorin {

// A picture surface for the label-buttons of a docked bar: its back colour, a picture
// tiled along its top edge, and the bevels of its buttons on top.
class BarSurface : public QWidget {
    Q_OBJECT

public:
    explicit BarSurface(QWidget* parent = nullptr);

    void setBackColour(const QColor& colour);
    // Copied side by side from the left edge at the tile's own height; a null tile
    // leaves only the back colour.
    void setBackgroundTile(const QPixmap& tile);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColour_;
    QPixmap tile_;
};

} // namespace vellorin
