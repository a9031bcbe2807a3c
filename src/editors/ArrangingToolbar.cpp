/*
 * Builds the arranging toolbar's read-out and twelve buttons in one row, and keeps each part
 * button's shown state and bevel in step. Clicking a part button flips its entry in partsShown,
 * redraws it through showPart and emits partToggled; the three action buttons emit actionChosen
 * with the Action of their index.
 */
#include "editors/ArrangingToolbar.h"

#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/LabelLook.h"
#include "widgets/SlotFonts.h"

#include <QLabel>

namespace vellorin {

namespace {

constexpr QRect readoutPlace(4, 4, 75, 17);
constexpr int buttonLeft = 84;
constexpr int buttonTop = 4;
constexpr QSize buttonSize(57, 17);
// Twelve buttons stand within the least width of the table.
constexpr int buttonGap = 2;

struct PartButton {
    ArrangedPart part;
    const char* caption;
};

// In the order they stand on the bar, the layout's actions among them.
const PartButton partButtonsInOrder[] = {
    {ArrangedPart::Cards, "ｶｰﾄﾞ表示"},     {ArrangedPart::Names, "ｶｰﾄﾞ名称"},
    {ArrangedPart::Labels, "ﾗﾍﾞﾙ表示"},    {ArrangedPart::MeaningArea, "意味表示"},
    {ArrangedPart::MeaningCard, "意味札"}, {ArrangedPart::Lines, "ﾗｲﾝ"},
    {ArrangedPart::Grid, "ｸﾞﾘｯﾄﾞ"},
};
const PartButton lastPartButtons[] = {
    {ArrangedPart::Significator, "象徴札"},
    {ArrangedPart::KeyCard, "鍵札"},
};
// Indexed by the Action values, which the constructor casts from each caption's position.
const char* const actionCaptions[] = {"初期化", "設定画面", "吸着"};

} // namespace

ArrangingToolbar::ArrangingToolbar(QWidget* parent) : BarSurface(parent) {
    readout = new QLabel(this);
    readout->setTextFormat(Qt::PlainText);
    readout->setGeometry(readoutPlace);
    // left moves 59 pixels per button, so the part buttons start at 84, 143, …, 438, the actions
    // at 497, 556 and 615, and the last two parts at 674 and 733.
    int left = buttonLeft;
    const auto place = [&left](LabelButton* button) {
        button->setGeometry(QRect(QPoint(left, buttonTop), buttonSize));
        left += buttonSize.width() + buttonGap;
    };
    const auto addPart = [&](const PartButton& part) {
        auto* button = new LabelButton(QString::fromUtf8(part.caption), this);
        // Stored by part value, not by place on the bar, so partButton and showPart find a button
        // whatever the order of the tables.
        partButtons[int(part.part)] = button;
        place(button);
        connect(button, &LabelButton::pressed, this, [this, button](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                drawBevel(BevelPlace::Toolbar, this, button, BevelLook::Pressed);
        });
        connect(button, &LabelButton::clicked, this, [this, part = part.part] {
            const bool shown = !partsShown[int(part)];
            showPart(part, shown);
            emit partToggled(part, shown);
        });
        // Redrawing from partsShown on release leaves the bevel matching the part's state however
        // the press ended.
        connect(button, &LabelButton::released, this,
                [this, part = part.part] { showPart(part, partsShown[int(part)]); });
    };
    for (const PartButton& part : partButtonsInOrder)
        addPart(part);
    for (int action = 0; action < 3; ++action) {
        auto* button = new LabelButton(QString::fromUtf8(actionCaptions[action]), this);
        actionButtons[action] = button;
        place(button);
        bevelFollowsPress(button, BevelPlace::Toolbar, this);
        connect(button, &LabelButton::clicked, this,
                [this, action] { emit actionChosen(static_cast<Action>(action)); });
    }
    for (const PartButton& part : lastPartButtons)
        addPart(part);
    // showPart dereferences partButtons, so every part value below arrangedPartCount needs a
    // button from the two tables; all start raised and hidden.
    for (int part = 0; part < arrangedPartCount; ++part)
        showPart(static_cast<ArrangedPart>(part), false);
    for (LabelButton* button : actionButtons)
        drawBevel(BevelPlace::Toolbar, this, button, BevelLook::Raised);
}

void ArrangingToolbar::setLooks(const LabelLook& normal, const LabelLook& selected) {
    for (LabelButton* button : partButtons)
        button->setLooks(normal, selected);
    for (LabelButton* button : actionButtons)
        button->setLooks(normal, selected);
    // The read-out takes only the normal look.
    applyLabelLook(*readout, normal);
}

void ArrangingToolbar::applyFonts(const SettingsRecord& settings) {
    for (LabelButton* button : partButtons)
        applySlotFont(settings, button, FontSlot::Common);
    for (LabelButton* button : actionButtons)
        applySlotFont(settings, button, FontSlot::Common);
    applySlotFont(settings, readout, FontSlot::Common);
}

// Emits nothing, so the editor can set a part's state without partToggled coming back.
void ArrangingToolbar::showPart(ArrangedPart part, bool shown) {
    partsShown[int(part)] = shown;
    drawBevel(BevelPlace::Toolbar, this, partButtons[int(part)],
              shown ? BevelLook::Pressed : BevelLook::Raised);
}

void ArrangingToolbar::setReadout(const QString& text) {
    readout->setText(text);
}

} // namespace vellorin
