#include "widgets/LabelButton.h"

#include "widgets/FocusFrame.h"
#include "widgets/LabelButtonAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vellorin {

namespace {

bool pressesButton(const QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    return plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

} // namespace

LabelButton::LabelButton(QWidget* parent) : LabelButton(QString(), parent) {}

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(parent) {
    makeLabelButtonsAccessible();
    // Captions are casting names and other texts from files: text, never markup.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAlignment(Qt::AlignCenter);
    // Tab only: a click leaves the keyboard where it was, so the arrow keys still move
    // the table's items after a press on the arranging bar.
    setFocusPolicy(Qt::TabFocus);
}

void LabelButton::setLooks(const LabelLook& normal, const LabelLook& selected) {
    normal_ = normal;
    selectedLook_ = selected;
    applyLabelLook(*this, selected_ ? selectedLook_ : normal_);
}

void LabelButton::showSelectedLook(bool selected) {
    selected_ = selected;
    applyLabelLook(*this, selected_ ? selectedLook_ : normal_);
}

void LabelButton::click() {
    emit pressed(Qt::LeftButton);
    emit released(Qt::LeftButton);
    emit clicked();
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// The key goes down and up as the left button does, so the bevel shows pressed while it
// is held and every handler of the mouse answers the keyboard unchanged.
void LabelButton::keyPressEvent(QKeyEvent* event) {
    if (!pressesButton(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || heldKey_)
        return;
    heldKey_ = event->key();
    emit pressed(Qt::LeftButton);
}

void LabelButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || !heldKey_ || event->key() != *heldKey_) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    heldKey_.reset();
    emit released(Qt::LeftButton);
    emit clicked();
}

// The keyboard taken away while the key is held is a button let go outside: no click.
void LabelButton::focusOutEvent(QFocusEvent* event) {
    if (heldKey_) {
        heldKey_.reset();
        emit released(Qt::LeftButton);
    }
    QLabel::focusOutEvent(event);
}

void LabelButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawFocusFrame(painter, rect(), palette().color(foregroundRole()));
}

} // namespace vellorin
