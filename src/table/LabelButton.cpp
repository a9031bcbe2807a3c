/*
 * A label that acts as a button. It emits pressed and released for every mouse button, emits
 * clicked for a left release inside it, and switches between a normal and a selected look.
 */
#include "table/LabelButton.h"

#include <QMouseEvent>

namespace vellorin {

LabelButton::LabelButton(QWidget* parent) : LabelButton(QString(), parent) {}

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Captions are casting names and other texts from files: text, never markup.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAlignment(Qt::AlignCenter);
}

void LabelButton::setLooks(const LabelLook& normal, const LabelLook& selected) {
    normal_ = normal;
    selectedLook_ = selected;
    // Reapplies whichever look is current, so new looks show at once.
    applyLabelLook(*this, selected_ ? selectedLook_ : normal_);
}

void LabelButton::showSelectedLook(bool selected) {
    selected_ = selected;
    applyLabelLook(*this, selected_ ? selectedLook_ : normal_);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
    // clicked needs the release to land inside the button, so dragging off cancels the click;
    // released is sent first either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace vellorin
