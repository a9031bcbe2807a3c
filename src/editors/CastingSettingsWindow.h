#pragma once

#include "editors/CastingSettingsEntries.h"
#include "widgets/ToolWindow.h"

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
// card, its lines and how meanings are shown) and the name its slot goes by in the registry,
// while the table arranges the layout. "更新" applies both to the casting the editors
// share, "保存" also writes it; what was typed, arranged or applied and not written is
// asked about before "閉じる" drops it.
class CastingSettingsWindow final : public ToolWindow {
    Q_OBJECT

public:
    CastingSettingsWindow(const SettingsRecord& settings, CastingEditSession& session,
                          LayoutEditor& layout, QWidget* owner);
    ~CastingSettingsWindow() override;

    // Shows the casting's settings, after the warning of a change-forbidden slot.
    void load();
    // Shows the casting's settings as the session now holds them.
    void showCasting();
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
    // Typed, arranged or applied and not written.
    bool hasUnsavedEdits() const;
    // What to do with edits not written as the window closes; false keeps it open.
    bool settleEdits() override;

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
    // The name the slot goes by in the registry.
    QLabel* nameCaption;
    QLineEdit* nameBox;
    std::array<QRadioButton*, meaningModeCount> meaningModeButtons{};
    LabelButton* applyButton;
    LabelButton* operationsButton;

signals:
    void operationEditorRequested();
    // The slot is to go by the name typed in the name box.
    void slotRenamed(int slot, const QString& name);

protected:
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
    QString registryName() const;
    void showTitle();

    const SettingsRecord& settings;
    CastingEditSession& session;
    LayoutEditor& layout;
    std::array<bool, runeCount> runesChosen{};
    QList<QWidget*> slotZeroControls;
    // What the last 保存 wrote and when, said in the title.
    QString lastSave;
};

} // namespace vellorin
