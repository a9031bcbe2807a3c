#pragma once

#include "layout/LayoutEditor.h"
#include "widgets/BarSurface.h"

#include <array>

class QLabel;

namespace vellorin {

class LabelButton;
struct LabelLook;
struct SettingsRecord;

// The toolbar along the top of the table while a layout is arranged: where the item pointed
// at lies, the parts of the layout shown and hidden, and the layout's actions. A part's
// button stays pressed while the part shows.
class ArrangingToolbar final : public BarSurface {
    Q_OBJECT

public:
    explicit ArrangingToolbar(QWidget* parent = nullptr);

    enum class Action { Reset, SettingsWindow, Snap };

    void setLooks(const LabelLook& normal, const LabelLook& selected);
    // The buttons and the read-out take the common font of the settings.
    void applyFonts(const SettingsRecord& settings);
    void showPart(ArrangedPart part, bool shown);
    void setReadout(const QString& readout);

    LabelButton* partButton(ArrangedPart part) const { return partButtons[int(part)]; }
    LabelButton* actionButton(Action action) const { return actionButtons[int(action)]; }
    QLabel* positionReadout() const { return readout; }

signals:
    void partToggled(ArrangedPart part, bool shown);
    void actionChosen(Action action);

private:
    std::array<LabelButton*, arrangedPartCount> partButtons{};
    std::array<bool, arrangedPartCount> partsShown{};
    std::array<LabelButton*, 3> actionButtons{};
    QLabel* readout;
};

} // namespace vellorin
