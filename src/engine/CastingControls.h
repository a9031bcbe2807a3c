#pragma once

#include <QString>

namespace vellorin {

// The controls through which the user drives a casting: the start button of the command
// bar and the casting buttons of the casting bar, named by their casting slots (a slot not
// on the bar's page shows nothing); and the window of the casting's description, which its
// sequence may open.
class CastingControls {
public:
    virtual ~CastingControls() = default;

    virtual void setStartCaption(const QString& caption) = 0;
    virtual void showStartButtonPressed() = 0;
    virtual void showStartButtonRaised() = 0;
    // The selected colours while the start button acts.
    virtual void showStartButtonSelected(bool selected) = 0;

    virtual void showCastingPressed(int slot) = 0;
    virtual void showCastingRaised(int slot) = 0;
    // The chosen casting's button in the selected colours, every other in the normal ones;
    // 0: none.
    virtual void showChosenCasting(int slot) = 0;

    // The description window opens, or comes forward when it is open.
    virtual void showCastingDescription() = 0;
};

} // namespace vellorin
