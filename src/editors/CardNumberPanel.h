#pragma once

#include "datafiles/Casting.h"
#include "widgets/BarSurface.h"

#include <array>

class QLineEdit;
class QSpinBox;

namespace vellorin {

class LabelButton;
class TableLabel;
struct LabelLook;
struct SettingsRecord;

// The panel along the bottom of the table while a layout is arranged: the position picked
// (its number counts up with the spin's upper arrow) with its orientation rule, placement and
// whether it is disabled; the label picked with its text.
class CardNumberPanel final : public BarSurface {
    Q_OBJECT

public:
    explicit CardNumberPanel(QWidget* parent = nullptr);

    enum class Option { AsDrawn, Upright, Reversed, Vertical, Horizontal, Disabled };
    static constexpr int optionCount = 6;

    void setLooks(const LabelLook& normal, const LabelLook& selected);
    // The captions, numbers, options and the label's text take the common font of the
    // settings.
    void applyFonts(const SettingsRecord& settings);
    // How many positions and labels there are to pick from.
    void setCounts(int positions, int labels);
    // The position picked, and its values as the option buttons show them; 0: none.
    void showPosition(int position, OrientationRule rule, Placement placement, bool disabled);
    void showLabel(int position, const QString& text);

    QSpinBox* positionNumber() const { return positionSpin; }
    QSpinBox* labelNumber() const { return labelSpin; }
    LabelButton* optionButton(Option option) const { return options[int(option)]; }
    QLineEdit* labelTextBox() const { return labelText; }

signals:
    void positionChosen(int position);
    void labelChosen(int position);
    void ruleChosen(OrientationRule rule);
    void placementChosen(Placement placement);
    void disabledToggled();
    void labelTextEdited(const QString& text);

private:
    void showOptions(OrientationRule rule, Placement placement, bool disabled);

    std::array<TableLabel*, 3> captions{};
    QSpinBox* positionSpin;
    QSpinBox* labelSpin;
    std::array<LabelButton*, optionCount> options{};
    QLineEdit* labelText;
    bool showing = false; // the panel sets its controls: no signal
};

} // namespace vellorin
