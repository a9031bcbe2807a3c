/*
 * A QAbstractButton that paints itself: an opaque back when its look asks for one, a bevel one
 * pixel inside its edges that shows pressed while the button is down, its centred caption in the
 * look's text colour, and a focus frame while it has the keyboard. setLook stores the look and
 * asks for a repaint. Return and Enter click it, and every other key goes to the base button.
 */
#include "widgets/PageTurnButton.h"

#include "datafiles/ColourNumber.h"
#include "widgets/BevelGeometry.h"
#include "widgets/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>

namespace vellorin {

PageTurnButton::PageTurnButton(const QString& caption, const QString& name, QWidget* parent)
    : QAbstractButton(parent) {
    setText(caption);
    setAccessibleName(name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
}

void PageTurnButton::setLook(const LabelLook& look) {
    look_ = look;
    update();
}

void PageTurnButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A text colour number that does not read falls back to white.
    const QColor textColour = colourFromNumberText(look_.textColour).value_or(Qt::white);
    // Only back style "1" fills the back, and only when the back colour reads; otherwise whatever
    // lies beneath shows through.
    if (look_.backStyle == QLatin1String("1"))
        if (const auto back = colourFromNumberText(look_.backColour))
            painter.fillRect(rect(), *back);
    // The bevel stands one pixel outside the face, as around the label-buttons.
    const QRect face = rect().adjusted(1, 1, -1, -1);
    for (const BevelLine& line :
         bevelLines(BevelUnits::Pixels, face, isDown() ? BevelLook::Pressed : BevelLook::Raised,
                    BevelFrame::Single)) {
        painter.setPen(line.colour);
        painter.drawLine(line.from, line.to);
    }
    painter.setPen(textColour);
    painter.drawText(face, Qt::AlignCenter, text());
    if (hasFocus())
        drawFocusFrame(painter, face, textColour);
}

// Space presses it as any button; Enter does too, as the program's buttons answer it.
void PageTurnButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // click() presses and releases at once, so clicked is emitted on the key press rather than
        // on a later release.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace vellorin
