#include "widgets/TableLabel.h"

#include <QMouseEvent>

namespace vellorin {

TableLabel::TableLabel(QWidget* parent) : QLabel(parent) {
    // Labels, names and messages come from files and from the user: text, never markup.
    setTextFormat(Qt::PlainText);
    hide();
}

void TableLabel::setCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

void TableLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button(), event->position().toPoint());
}

} // namespace vellorin
