#pragma once

#include "widgets/LabelLook.h"

#include <QAbstractButton>

namespace vellorin {

// A small button of a bar that turns its pages. Unlike the label-buttons it is a button to
// the keyboard and to screen readers as well: it takes the focus with Tab, shows it with a
// frame, and presses with Space or Enter. It draws its caption and its own bevel in the
// colours of the bar buttons.
class PageTurnButton final : public QAbstractButton {
    Q_OBJECT

public:
    // `name` is what a screen reader says for it; the caption is only a sign.
    PageTurnButton(const QString& caption, const QString& name, QWidget* parent);

    void setLook(const LabelLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LabelLook look_;
};

} // namespace vellorin
