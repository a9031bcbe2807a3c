#pragma once

#include "datafiles/CastingFile.h"
#include "datafiles/CastingRegistry.h"
#include "datafiles/SettingsRecord.h"
#include "editors/ColourItems.h"
#include "editors/TimingEntries.h"
#include "widgets/ToolWindow.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace vellorin {

class ColourSample;
class LabelButton;
struct ProgramData;

// The font slots the window edits; the slots after them are carried by the file alone.
constexpr int editedFontSlotCount = 18;

// "基本設定": the basic settings on three pages: the casting registry (names and locks of the
// 250 slots, their files deleted, surveyed and copied), the parameters (switches, timings,
// start-up message and background) and the screen (colours and fonts). Edits stay in the
// window until "保存" puts them into the settings and writes them; the colours alone change
// the settings at once, and the windows show them at once. It reports to the table window
// through signals.
class BasicSettingsWindow final : public ToolWindow {
    Q_OBJECT

public:
    BasicSettingsWindow(ProgramData& program, QWidget* owner);
    ~BasicSettingsWindow() override;

    // The window's load: the working copies, the pages filled and placed, the fonts; it
    // shows itself on the registry page.
    void load();

    void applyWindowFonts() override;

    // A slot renamed on the table window's bar or in the casting list: the working names
    // follow, and so does the slot's button when the registry shows its page.
    void castingRenamed(int slot, const QString& name);

    // The buttons along the bottom.
    LabelButton* registryPageButton;
    LabelButton* parameterPageButton;
    LabelButton* screenPageButton;
    // The three pages lie on top of each other; one shows.
    QWidget* registryPage;
    QWidget* parameterPage;
    QWidget* screenPage;

    // The parameter page.
    QCheckBox* showBackgroundCheck;
    QComboBox* backgroundChoice; // "BACK01.BMP".."BACK10.BMP"
    QComboBox* tableZoomChoice;  // "自動", "100 %" .. "200 %"
    QCheckBox* startMaximizedCheck;
    QCheckBox* keepWindowSizeCheck;
    QCheckBox* showCardOperationsCheck;
    QCheckBox* showOperatingHelpCheck;
    QCheckBox* saveHistoryCheck;
    QCheckBox* motionAndSoundCheck;
    QCheckBox* writeResultPageCheck;
    QCheckBox* stretchBackgroundCheck;
    QCheckBox* autoAdjustCheck;
    std::array<QLineEdit*, 4> timingBoxes{}; // by Timing
    QTextEdit* startupMessageBox;
    QLineEdit* timingBox(Timing timing) const { return timingBoxes[static_cast<int>(timing)]; }

    // The screen page: the colour items, the palette and the sample with its two toggles.
    QListWidget* colourList;
    std::array<LabelButton*, paletteBoxCount> paletteBoxes{};
    ColourSample* colourSample;
    LabelButton* transparentToggle; // "透明色"
    LabelButton* invertedToggle;    // "反転色"
    LabelButton* moreColoursButton; // the window system's colour dialog
    // The font slots, the fonts of the system and the font of the chosen slot.
    QListWidget* fontSlotList;
    QListWidget* fontNameList;
    QLabel* currentFontName;
    QLabel* currentFontSize;
    LabelButton* fontSizeUpButton;
    LabelButton* fontSizeDownButton;
    LabelButton* fontSurveyButton;
    LabelButton* fontDialogButton; // the window system's font dialog
    QLabel* fontSample;

    // The casting registry page.
    QLineEdit* registryNameBox;
    LabelButton* deleteButton;
    LabelButton* surveyButton;
    LabelButton* lockButton;
    LabelButton* unlockButton;
    std::array<LabelButton*, 5> registryPageButtons{};
    std::array<LabelButton*, 51> slotButtons{}; // 1..50
    std::array<QLabel*, 50> slotNumbers{};
    LabelButton* copySourceButton;
    QComboBox* copySourceList;
    LabelButton* copyTargetButton;
    QComboBox* copyTargetList;
    LabelButton* copyButton;

    // The registry's page (0..4) and the selected slot (0: none).
    int registryPageShown() const { return shownRegistryPage; }
    int registrySelection() const { return selectedSlot; }

signals:
    // A colour of the settings changed; the windows show it at once.
    void coloursChanged();
    // The window's edits went into the settings, which were written: the windows show the
    // registry's names and the settings' colours.
    void settingsApplied();
    // The registry copied a file over the slot's, or deleted it.
    void castingFileReplaced(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createBottomButtons();
    void createParameterPage();
    void createScreenPage();
    void createRegistryPage();
    // A label-button on `page` that looks pressed while the mouse holds it; `action` runs on
    // the press or on the click.
    enum class ActsOn { Press, Click };
    LabelButton* addButton(const QString& caption, QWidget* page, const QRect& place, ActsOn actsOn,
                           std::function<void()> action);
    QLabel* addCaption(const QString& text, QWidget* page, const QRect& place);
    void keepOuterSize();
    void showPage(QWidget* page);

    // Puts every edit into the settings and re-applies the windows' fonts; false, with
    // nothing changed, when a timing is refused.
    bool applyEdits();
    // Applies the edits and writes the settings.
    bool applyAndSave();
    void save();

    // The parameter page.
    void fillParameterPage();
    // The four timings as the settings take them; a refused one is said, and its box shown.
    std::optional<std::array<std::int32_t, 4>> enteredTimings();
    void readParameterPage(const std::array<std::int32_t, 4>& timings);

    // The screen page.
    void chooseColourItem(int item);
    void colourChosen(const QColor& colour);
    void toggleTransparent();
    void toggleInverted();
    void showColourToggles();
    void chooseFontSlot(int slot);
    void chooseFontName(const QString& name);
    void changeFontSize(double points);
    void surveyFonts();
    void chooseFontByDialog();
    void fontChosen(const QFont& font);

    // The registry page.
    // The names and locks as the window holds them until they are saved.
    CastingRegistry workingRegistry() const;
    void showRegistryPage(int page);
    void showSlotButton(int button, const QString& caption);
    void selectSlot(int button);
    void lockSelected();
    void unlockSelected();
    void raiseRegistryButton(LabelButton* button);
    void deleteSelectedFile();
    void surveyCastings();
    void copyChosenFile();
    void readAllCastingNames();
    void readCastingNameOf(int slot);
    void fillCopyLists();

    ProgramData& program;
    // Working copies of the registry and the font slots, put into the settings by "保存".
    RegistryNames registry;
    std::array<std::int16_t, castingSlotCount + 1> registryLocked{};
    std::array<QString, editedFontSlotCount> editFontNames;
    std::array<float, editedFontSlotCount> editFontSizes{};
    int shownRegistryPage = 0;
    int selectedSlot = 0;
    int chosenColourItem = -1;
    int chosenFontSlot = -1;
};

} // namespace vellorin
