#include "table/LabelButton.h"

#include "shell/ColourNumber.h"

#include <QMouseEvent>

namespace vellorin {

LabelButton::LabelButton(QWidget* parent) : LabelButton(QString(), parent) {}

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
}

void LabelButton::setLooks(const ButtonLook& normal, const ButtonLook& selected) {
    normal_ = normal;
    selectedLook_ = selected;
    applyLook(selected_ ? selectedLook_ : normal_);
}

void LabelButton::showSelectedLook(bool selected) {
    selected_ = selected;
    applyLook(selected_ ? selectedLook_ : normal_);
}

// A colour or style the settings do not hold a valid value for keeps the one before.
void LabelButton::applyLook(const ButtonLook& look) {
    QPalette colours = palette();
    if (const auto text = colourFromNumberText(look.textColour))
        colours.setColor(QPalette::WindowText, *text);
    if (const auto back = colourFromNumberText(look.backColour))
        colours.setColor(QPalette::Window, *back);
    setPalette(colours);
    if (look.backStyle == QLatin1String("0") || look.backStyle == QLatin1String("1"))
        setAutoFillBackground(look.backStyle == QLatin1String("1"));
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

} // namespace vellorin
