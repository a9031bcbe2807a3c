/*
 * A hidden line edit that openOver sets to a button's geometry, raises and focuses; that geometry
 * is in the button's parent coordinates, so the box covers the button only when both share a
 * parent. Enter emits accepted and hides the box; Escape only hides it.
 */
#include "widgets/RenameBox.h"

#include <QKeyEvent>

namespace vellorin {

RenameBox::RenameBox(QWidget* parent) : FieldLineEdit(nameField, parent) {
    hide();
}

void RenameBox::openOver(const QWidget& button, const QString& caption) {
    setGeometry(button.geometry());
    setText(caption);
    show();
    raise();
    setFocus();
}

void RenameBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit accepted(text());
        hide();
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        FieldLineEdit::keyPressEvent(event);
    }
}

} // namespace vellorin
