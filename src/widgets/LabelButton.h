#pragma once

#include "widgets/BevelGeometry.h"
#include "widgets/LabelLook.h"

#include <QLabel>

#include <optional>

namespace vellorin {

// The bevel last drawn around a button; the surface beneath paints it again on every
// repaint, so that it stays as drawn.
struct RememberedBevel {
    BevelUnits units;
    BevelLook look;
    BevelFrame frame;
    // The button's place when the bevel was drawn: a button moved since still has its old
    // lines there until they are repainted.
    QRect place;
};

// A button of the program: a label with centred text whose three-dimensional look is a
// bevel drawn on the surface beneath it (the platform's push buttons are never used).
// Tab reaches it, a dotted frame shows it has the keyboard, and Enter, Return or Space
// presses it as the left mouse button does; screen readers know it as a push button.
class LabelButton : public QLabel {
    Q_OBJECT

public:
    explicit LabelButton(QWidget* parent = nullptr);
    LabelButton(const QString& caption, QWidget* parent);

    // The normal and the selected colours; the one showing is applied again.
    void setLooks(const LabelLook& normal, const LabelLook& selected);
    // Selected while the window its command opened is open, or while a command runs.
    void showSelectedLook(bool selected);
    bool showsSelectedLook() const { return selected_; }

    // Pressed and let go at once, as a screen reader's press does.
    void click();

    void rememberBevel(const RememberedBevel& bevel) { bevel_ = bevel; }
    const std::optional<RememberedBevel>& bevel() const { return bevel_; }

signals:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    // A left button let go over the button.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The key holding the button down, or none; its release clicks.
    std::optional<int> heldKey_;
    LabelLook normal_;
    LabelLook selectedLook_;
    bool selected_ = false;
    std::optional<RememberedBevel> bevel_;
};

} // namespace vellorin
