#pragma once

#include "widgets/BarSurface.h"

#include <array>
#include <vector>

namespace vellorin {

class LabelButton;
struct BarGeometry;
struct BarLooks;
struct SettingsRecord;

namespace testing {
class TableWindowInspection;
}

// The commands of the command bar, shown five at a time in three sets.
enum class Command : int {
    Exit = 0,
    ResultList = 1,
    Start = 2,
    CastingDescription = 3,
    Help = 4,
    BasicSettings = 5,
    CardEditor = 6,
    CastingSettings = 7,
    OperationEditor = 8,
    Version = 9,
    FirstDeck = 10,
    LastDeck = 14,
};
constexpr int commandCount = 15;

// The command bar along the bottom of the table window: the fifteen commands in three sets
// of five. A click on the bar shows the next set, the wheel turns the sets either way. A
// command's button sinks while its command runs; the start button's bevel is the engine's to
// draw.
class CommandBar final : public BarSurface {
    Q_OBJECT

public:
    static constexpr int setCount = 3;

    explicit CommandBar(QWidget* parent);

    LabelButton* button(Command command) const;
    LabelButton* startButton() const { return button(Command::Start); }

    // Which set of five commands shows: 0..2.
    int shownSet() const { return shownSet_; }
    void showSet(int set);
    // The set `by` sets on, round from the last to the first.
    void turnSet(int by);

    void applyFonts(const SettingsRecord& settings, double shownZoom, double zoom);
    void setLooks(const BarLooks& looks);
    void placeButtons(const BarGeometry& bar);

    // The commands of the first two sets, which the bar draws raised whenever it can.
    void raiseFirstSets();
    void raiseShownButtons();
    void showRaised(Command command);
    // The start button shows only in the first set; its bevel is drawn there only.
    void showStartPressed();
    void showStartRaised();

    // What the keyboard walks along the bar: the commands set by set, each from the left.
    const std::vector<QWidget*>& keyboardOrder() const { return keys; }

signals:
    // A command pressed with the left mouse button or the keyboard. The button stays sunk
    // while the command runs (the start button excepted).
    void commandChosen(Command command);

private:
    friend class testing::TableWindowInspection;

    void connectControls();
    void commandPressed(Command command);
    void commandReleased(Command command);

    std::array<LabelButton*, commandCount> buttons{};
    std::vector<QWidget*> keys;
    int shownSet_ = 0;
};

} // namespace vellorin
