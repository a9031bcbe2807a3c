#pragma once

#include "widgets/LabelLook.h"

#include <QLabel>

namespace vellorin {

// A text on the table (position labels, card names, messages, read-outs): it sizes
// itself to its caption.
class TableLabel : public QLabel {
    Q_OBJECT

public:
    explicit TableLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setLook(const LabelLook& look) { applyLabelLook(*this, look); }

signals:
    void pressed(Qt::MouseButton button, QPoint inside);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace vellorin
