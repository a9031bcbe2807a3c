#pragma once

#include "widgets/BarSurface.h"

#include <array>
#include <vector>

class QLabel;
class QMenu;

namespace vellorin {

class LabelButton;
class PageTurnButton;
class RenameBox;
struct BarGeometry;
struct BarLooks;
struct ProgramData;
struct SettingsRecord;

namespace testing {
class TableWindowInspection;
}

// The casting bar along the top of the table window: one button per casting of the
// registry page, five at a time, with its page ("2/10") and the buttons that turn it at its
// right end. A right click on a casting offers its renaming, in a box laid over the button,
// and the next page. The buttons count 1..50 as the registry page does.
class CastingBar final : public BarSurface {
    Q_OBJECT

public:
    static constexpr int pageCount = 10;

    CastingBar(const ProgramData& program, QWidget* parent);

    // The slot a button stands for on the registry page, and back (0: none on the page).
    int slotOf(int button) const;
    int buttonOf(int slot) const;

    // Which five buttons show: page 0..9.
    int page() const { return page_; }
    void showPage(int page);
    // The page `by` pages on, round from the last page to the first.
    void turnPage(int by);

    // The captions from the names of the registry page.
    void showRegistryNames();
    void showName(int button, const QString& name);
    void closeRenameBox();

    void applyFonts(const SettingsRecord& settings, double shownZoom, double zoom);
    void setLooks(const BarLooks& looks);
    void placeButtons(const BarGeometry& bar);

    // The bevels as the engine and the window draw them.
    void showPressed(int button);
    void showRaised(int button);
    void raiseShownButtons();
    // The chosen casting's button shows selected, the others not.
    void showChosen(int button);

    // The keyboard begins where a reading does: at the first casting.
    void focusFirstCasting();
    // What the keyboard walks along the bar: the buttons, then the page buttons.
    const std::vector<QWidget*>& keyboardOrder() const { return keys; }

signals:
    // A left press on a casting's button, and on the bar itself.
    void castingPressed(int button);
    void listRequested();
    // A name typed in place that differs from the caption.
    void renamed(int button, const QString& name);

private:
    friend class testing::TableWindowInspection;

    void createControls();
    void connectControls();
    void placePageControl(const BarGeometry& bar);
    void buttonPressed(int button, Qt::MouseButton mouseButton);
    void offerMenu(int button);
    void startRenaming(int button);
    void finishRenaming();

    const ProgramData& program;
    std::array<LabelButton*, 51> buttons{}; // 1..50
    RenameBox* renameBox;
    PageTurnButton* previousPageButton;
    QLabel* pageReadout;
    PageTurnButton* nextPageButton;
    // A right click on a casting button offers its renaming and the next page.
    QMenu* menu;
    std::vector<QWidget*> keys;
    int page_ = 0;
    int renamedButton = 0;
    int menuButton = 0; // the button the menu was offered for
};

} // namespace vellorin
