/*
 * Shows and edits the numbers of one card position and its label on a bar. It holds two spin
 * boxes, six option buttons and a label text field. The spin boxes and buttons turn user actions
 * into signals: positionChosen and labelChosen for a picked number, ruleChosen, placementChosen or
 * disabledToggled for a clicked option, and labelTextEdited for the field. setCounts, showPosition
 * and showLabel let the owner set what the bar shows without those changes being sent back as
 * choices. Bevels are drawn by hand, so an option's pressed look is whatever showOptions last
 * drew.
 */
#include "editors/CardNumberPanel.h"

#include "widgets/Bevel.h"
#include "widgets/FieldLineEdit.h"
#include "widgets/LabelButton.h"
#include "widgets/LabelLook.h"
#include "widgets/SlotFonts.h"
#include "widgets/TableLabel.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vellorin {

namespace {

// Fixed pixel places on the bar. The six options run from x 114 in steps of 56 (52 wide plus a gap
// of 4). The last one starts at 394 and ends at 446, short of the label caption at 454.
constexpr QRect positionCaptionPlace(2, 6, 55, 13);
constexpr QRect positionSpinPlace(58, 4, 51, 18);
constexpr QRect labelCaptionPlace(454, 6, 57, 13);
constexpr QRect labelSpinPlace(512, 4, 51, 18);
constexpr QRect labelTextCaptionPlace(568, 6, 83, 13);
constexpr QRect labelTextPlace(654, 4, 137, 18);
constexpr int optionLeft = 114;
constexpr QSize optionSize(52, 17);
constexpr int optionGap = 4;

// Matched by index to captionPlaces in the constructor.
const char* const captionTexts[] = {"ｶｰﾄﾞ番号", "ﾗﾍﾞﾙ番号", "ﾗﾍﾞﾙ表示内容"};
// Kept in the order of Option, because the click handler casts the index back to Option.
const char* const optionCaptions[] = {"正逆位置", "正位置", "逆位置", "縦置", "横置", "無効"};

} // namespace

CardNumberPanel::CardNumberPanel(QWidget* parent) : BarSurface(parent) {
    const QRect captionPlaces[] = {positionCaptionPlace, labelCaptionPlace, labelTextCaptionPlace};
    for (int i = 0; i < 3; ++i) {
        captions[i] = new TableLabel(this);
        captions[i]->setCaption(QString::fromUtf8(captionTexts[i]));
        captions[i]->move(captionPlaces[i].topLeft());
        captions[i]->show();
    }
    positionSpin = new QSpinBox(this);
    positionSpin->setGeometry(positionSpinPlace);
    // Shown at the minimum, 0, so a spin box with nothing picked looks empty.
    positionSpin->setSpecialValueText(QStringLiteral(" "));
    labelSpin = new QSpinBox(this);
    labelSpin->setGeometry(labelSpinPlace);
    labelSpin->setSpecialValueText(QStringLiteral(" "));
    // The showing flag stops a value set through showPosition from going out as the user's choice.
    // A value of 0 (blank) is never reported.
    connect(positionSpin, &QSpinBox::valueChanged, this, [this](int position) {
        if (!showing && position > 0)
            emit positionChosen(position);
    });
    connect(labelSpin, &QSpinBox::valueChanged, this, [this](int position) {
        if (!showing && position > 0)
            emit labelChosen(position);
    });
    for (int i = 0; i < optionCount; ++i) {
        auto* button = new LabelButton(QString::fromUtf8(optionCaptions[i]), this);
        button->setGeometry(
            QRect(QPoint(optionLeft + i * (optionSize.width() + optionGap), 4), optionSize));
        options[i] = button;
        // A left press draws the pressed look at once. The look after the click is left to whoever
        // next calls showOptions or showPosition.
        connect(button, &LabelButton::pressed, this, [this, button](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                drawBevel(BevelPlace::Toolbar, this, button, BevelLook::Pressed);
        });
        // Maps the button's index to one signal. The first three buttons give a rule, the next two
        // a placement, and the last one toggles disabled.
        connect(button, &LabelButton::clicked, this, [this, i] {
            switch (static_cast<Option>(i)) {
            case Option::AsDrawn:
                emit ruleChosen(OrientationRule::AsDrawn);
                break;
            case Option::Upright:
                emit ruleChosen(OrientationRule::Upright);
                break;
            case Option::Reversed:
                emit ruleChosen(OrientationRule::Reversed);
                break;
            case Option::Vertical:
                emit placementChosen(Placement::Vertical);
                break;
            case Option::Horizontal:
                emit placementChosen(Placement::Horizontal);
                break;
            case Option::Disabled:
                emit disabledToggled();
                break;
            }
        });
    }
    auto* label = new FieldLineEdit(labelField, this);
    label->setGeometry(labelTextPlace);
    connect(label, &FieldLineEdit::edited, this, &CardNumberPanel::labelTextEdited);
    labelText = label;
    // Starts with both ranges 0..0, so both spin boxes show blank, and the options in their
    // default look.
    setCounts(0, 0);
    showOptions(OrientationRule::AsDrawn, Placement::Vertical, false);
}

void CardNumberPanel::setLooks(const LabelLook& normal, const LabelLook& selected) {
    for (LabelButton* button : options)
        button->setLooks(normal, selected);
    for (TableLabel* caption : captions)
        caption->setLook(normal);
}

void CardNumberPanel::applyFonts(const SettingsRecord& settings) {
    // A caption is as wide as its text, which the common font may widen.
    for (TableLabel* caption : captions) {
        applySlotFont(settings, caption, FontSlot::Common);
        caption->adjustSize();
    }
    for (LabelButton* option : options)
        applySlotFont(settings, option, FontSlot::Common);
    for (QWidget* box : std::initializer_list<QWidget*>{positionSpin, labelSpin, labelText})
        applySlotFont(settings, box, FontSlot::Common);
}

void CardNumberPanel::setCounts(int positions, int labels) {
    // setRange can clamp the current value and emit valueChanged. The blockers keep a shrinking
    // range from being reported as a pick.
    const QSignalBlocker quietPositions(positionSpin);
    const QSignalBlocker quietLabels(labelSpin);
    // 0 stands for nothing picked and shows blank; the upper arrow then picks the first.
    positionSpin->setRange(0, positions);
    labelSpin->setRange(0, labels);
}

void CardNumberPanel::showPosition(int position, OrientationRule rule, Placement placement,
                                   bool disabled) {
    // The showing flag is raised only around setValue, so only the user's own changes reach
    // positionChosen.
    showing = true;
    positionSpin->setValue(position);
    showing = false;
    // Position 0 means nothing is picked, so every option is drawn raised and none shows pressed.
    if (position > 0)
        showOptions(rule, placement, disabled);
    else
        for (LabelButton* option : options)
            drawBevel(BevelPlace::Toolbar, this, option, BevelLook::Raised);
}

void CardNumberPanel::showLabel(int position, const QString& text) {
    showing = true;
    labelSpin->setValue(position);
    showing = false;
    labelText->setText(text);
}

// One of the three rules and one of the two placements shows pressed, and "無効" while the
// position is disabled.
void CardNumberPanel::showOptions(OrientationRule rule, Placement placement, bool disabled) {
    // The pressed flags follow Option's order. For example, Reversed with Horizontal presses
    // buttons 2 and 4.
    const auto look = [](bool pressed) { return pressed ? BevelLook::Pressed : BevelLook::Raised; };
    const bool pressed[optionCount] = {
        rule == OrientationRule::AsDrawn,   rule == OrientationRule::Upright,
        rule == OrientationRule::Reversed,  placement == Placement::Vertical,
        placement == Placement::Horizontal, disabled};
    for (int i = 0; i < optionCount; ++i)
        drawBevel(BevelPlace::Toolbar, this, options[i], look(pressed[i]));
}

} // namespace vellorin
