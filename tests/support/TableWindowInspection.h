/*
 * Exposes to tests the controls a TableWindow keeps private: its table, the casting bar with its
 * buttons, rename box, page turners, readout and menu, the command bar, and the arranging bars.
 * Every accessor reads through the window's bar pointer when it is called, so it requires that bar
 * to exist then. The inside() overload for windows sits beside the one for tables, picked by the
 * argument's type.
 */
#pragma once

#include "editors/CardNumberPanel.h"
#include "shell/ArrangingBars.h"
#include "shell/CastingBar.h"
#include "shell/CommandBar.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"
#include "widgets/LabelButton.h"
#include "widgets/PageTurnButton.h"
#include "widgets/RenameBox.h"

#include <QLabel>
#include <QMenu>

#include <array>

namespace vellorin::testing {

// The controls the table window keeps to itself, for tests that press, point at and look at
// them: the table, the bars and what lies on them.
class TableWindowInspection {
public:
    explicit TableWindowInspection(TableWindow& window) : w(window) {}

    TableWidget* table() const { return w.table; }

    CastingBar* castingBar() const { return w.castingBar; }
    // The button index goes straight into the bar's buttons with no check here.
    LabelButton* castingButton(int button) const { return w.castingBar->buttons[button]; }
    RenameBox* renameBox() const { return w.castingBar->renameBox; }
    PageTurnButton* previousPageButton() const { return w.castingBar->previousPageButton; }
    PageTurnButton* nextPageButton() const { return w.castingBar->nextPageButton; }
    QLabel* castingBarPageReadout() const { return w.castingBar->pageReadout; }
    QMenu* castingButtonMenu() const { return w.castingBar->menu; }

    CommandBar* commandBar() const { return w.commandBar; }
    const std::array<LabelButton*, commandCount>& commandButtons() const {
        return w.commandBar->buttons;
    }
    // Goes through the bar's lookup by command rather than indexing the raw array.
    LabelButton* commandButton(Command command) const { return w.commandBar->button(command); }
    LabelButton* startButton() const { return w.commandBar->startButton(); }

    ArrangingToolbar* arrangingToolbar() const { return w.arrangingBars->arrangingToolbar; }
    CardNumberPanel* cardNumberPanel() const { return w.arrangingBars->cardNumberPanel; }

private:
    // Borrowed reference: the window must outlive the inspection.
    TableWindow& w;
};

inline TableWindowInspection inside(TableWindow& window) {
    return TableWindowInspection(window);
}

} // namespace vellorin::testing
