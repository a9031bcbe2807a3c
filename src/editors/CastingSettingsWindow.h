#pragma once

#include "editors/CastingSettingsEntries.h"
#include "table/WindowFonts.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vellorin {

class BarSurface;
class CastingEditSession;
class LabelButton;
class LayoutEditor;
struct SettingsRecord;

constexpr int meaningModeCount = 7;

// "キャスティング設定": the settings of the casting being made that are not its layout (the
// runes it uses, how many positions and labels it shows, which position gives the meaning
// card, its lines and how meanings are shown), while the table arranges the layout. "更新"
// applies both to the casting the editors share, "保存" also writes it, "閉じる" drops what
// was not applied, asking first when there is such a thing.
class CastingSettingsWindow final : public QWidget, public FontedWindow {
    Q_OBJECT

public:
    CastingSettingsWindow(const SettingsRecord& settings, CastingEditSession& session,
                          LayoutEditor& layout, QWidget* owner);
    ~CastingSettingsWindow() override;

    // Shows the casting's settings, after the warning of a change-forbidden slot.
    void load();
    void applyWindowFonts() override;

    CastingSettingsEntries entries() const;
    void showEntries(const CastingSettingsEntries& entries);

    // The entries and the layout as arranged become the casting's; false when an entry was
    // refused (and said).
    bool apply();
    // Applies and writes; false when nothing was written.
    bool save();
    // Typed or arranged since the last apply.
    bool hasUnappliedEdits() const;

    BarSurface* runePanel;
    std::array<LabelButton*, runeCount> runeButtons{};
    QLabel* chosenRuneCount;
    LabelButton* chooseAllButton;
    LabelButton* clearAllButton;
    QLineEdit* positionCountBox;
    QLineEdit* labelCountBox;
    QLineEdit* meaningCardBox;
    std::array<QCheckBox*, castingLineCount> lineChecks{};
    std::array<QLineEdit*, castingLineCount> lineFromBoxes{};
    std::array<QLineEdit*, castingLineCount> lineToBoxes{};
    QLineEdit* lineWidthBox;
    std::array<QRadioButton*, meaningModeCount> meaningModeButtons{};
    LabelButton* saveButton;
    LabelButton* closeButton;
    LabelButton* applyButton;
    LabelButton* operationsButton;

signals:
    void operationEditorRequested();
    // The window is about to close for good: the table leaves layout editing.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void createRunePanel();
    void createLines();
    void createTexts();
    void connectButton(LabelButton* button, const std::function<void()>& action);
    void toggleRune(int index);
    void chooseAllRunes(bool chosen);
    void showChosenRuneCount();
    void focusRefused(const EntryRefusal& refusal);
    // What to do with edits not applied as the window closes; false keeps it open.
    bool settleUnappliedEdits();

    const SettingsRecord& settings;
    CastingEditSession& session;
    LayoutEditor& layout;
    std::array<bool, runeCount> runesChosen{};
    QList<QWidget*> slotZeroControls;
};

} // namespace vellorin
