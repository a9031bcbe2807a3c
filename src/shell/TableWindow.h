#pragma once

#include "editors/ArrangingToolbar.h"
#include "engine/CastingControls.h"
#include "engine/ResultKeeper.h"
#include "widgets/ToolWindow.h"
#include "widgets/ToolWindows.h"
#include "widgets/WindowFonts.h"
#include "widgets/WindowPlacement.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QMenu;

namespace vellorin {

class BarSurface;
class BasicSettingsWindow;
class CardEditor;
class CardNumberPanel;
class CastingDescriptionWindow;
class CastingEditSession;
class CastingEngine;
class CastingListWindow;
class CastingSettingsWindow;
class HelpWindow;
class LabelButton;
class LayoutEditor;
class OperationEditor;
class PageTurnButton;
class ReadingResults;
class RenameBox;
class ResultListWindow;
class TableWidget;
class VersionWindow;
struct CastingRead;
struct ProgramData;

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

// The casting bar shows the fifty casting buttons five at a time.
constexpr int castingBarPageCount = 10;

// The table window: the table on which the castings are laid out, with the casting bar
// along its top edge and the command bar along its bottom edge. It stays open for as long
// as the program runs and opens every other window.
class TableWindow final : public QWidget,
                          public FontedWindow,
                          public CastingControls,
                          public ResultKeeper {
    Q_OBJECT

public:
    explicit TableWindow(ProgramData& program);
    ~TableWindow() override;

    // The window's load: its place, bars, fonts, pictures, colours and the start-up screen.
    void load();

    void applyWindowFonts() override;

    TableWidget* table;
    // The casting bar: one button per casting of the registry page, five at a time, with
    // its page ("2/10") and the buttons that turn it at its right end.
    BarSurface* castingBar;
    std::array<LabelButton*, 51> castingButtons{}; // 1..50
    RenameBox* renameBox;
    PageTurnButton* previousPageButton;
    PageTurnButton* nextPageButton;
    QLabel* castingBarPageReadout;
    // A right click on a casting button offers its renaming and the next page.
    QMenu* castingButtonMenu;
    // The command bar.
    BarSurface* commandBar;
    std::array<LabelButton*, commandCount> commandButtons{};
    // While a casting is made: its layout arranged on the table, with the toolbar along the
    // top and the panel of the position picked along the bottom in place of the bars.
    LayoutEditor* layoutEditor;
    ArrangingToolbar* arrangingToolbar;
    CardNumberPanel* cardNumberPanel;

    // The tool windows open over the table, and where they were left.
    ToolWindows* toolWindows;

    LabelButton* commandButton(Command command) const;
    LabelButton* startButton() const { return commandButton(Command::Start); }
    CastingEngine& engine() { return *engine_; }

    // Which five casting buttons (page 0..9 of the bar) and which five commands (set 0..2)
    // show.
    int castingBarPage() const { return castingBarPage_; }
    int commandSet() const { return commandSet_; }
    void showCastingBarPage(int page);
    void showCommandSet(int set);
    // The casting bar's captions from the names of the current registry page.
    void refreshCastingBarCaptions();

    // The open casting list, or nullptr.
    CastingListWindow* castingList() const;
    // The open basic settings window, or nullptr.
    BasicSettingsWindow* basicSettings() const;

    // Leaves the program as the "終了" command does.
    void exitProgram();

    // "キャスティング設定": the casting settings window over the table in layout editing.
    void openCastingSettings();
    // Closes the editors of the current casting, each asking about edits it holds, and asks
    // the description window about its own, which stays open; false when the user keeps an
    // editor open or its edits where they are.
    bool closeCastingEditors();

    // What the engine asks of the bars.
    void setStartCaption(const QString& caption) override;
    void showStartButtonPressed() override;
    void showStartButtonRaised() override;
    void showStartButtonSelected(bool selected) override;
    void showCastingPressed(int slot) override;
    void showCastingRaised(int slot) override;
    void showChosenCasting(int slot) override;
    void showCastingDescription() override;

    // What the engine asks of the results.
    void recordResult(const Casting& casting, const Reading& reading) override;
    void writeResultPicture(const Casting& casting, const Reading& reading) override;
    void showResultList() override;

    ReadingResults& results() { return *results_; }
    // The open result list, or nullptr.
    ResultListWindow* resultList() const;

    // "操作設定": the operation editor of the current casting, brought forward when it is
    // open; without a casting the user is asked to choose one first.
    void openOperationEditor();

    // "キャスティング説明": the description of the casting on the table, once, brought forward
    // when it is open; and the open one, or nullptr.
    CastingDescriptionWindow* castingDescription() const;

    // "カード設定": the card editor, once, brought forward when it is open; and the open one,
    // or nullptr.
    void openCardEditor();
    CardEditor* cardEditor() const;

    // "ヘルプ" and F1: the help, once, on `page` of the HELP folder (an empty page leaves the
    // open help where it is); and the open one, or nullptr.
    void openHelp(const QString& page = {});
    HelpWindow* helpWindow() const;

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the casting on the table covers, on the desktop.
    QRect spreadOnDesktop() const;

    // The button of the casting bar's page that stands for a slot (0: none), and back.
    int castingButtonOf(int slot) const;
    int slotOfCastingButton(int button) const;
    void createBars();
    void connectBars();
    void answerKeys();
    // The command buttons set by set, each set from left to right.
    std::vector<QWidget*> commandButtonsInBarOrder() const;
    void connectTable();
    void dockBars();
    void placeBarButtons();
    // The bars grow with the table's zoom.
    void followTableZoom();
    // The bars grow with the table as far as their five columns leave room.
    double barZoom() const;
    // The bars along the table's edges with their buttons, grown with the table.
    void layOutBars();
    // The table fits the casting just read, which then lies where the fitted table has it.
    void fitTableTo(CastingRead& read);
    void placePageControl();
    void buildBarBackgrounds();
    void applyColours();
    void restoreWindowPlace();
    void saveOnClosing(bool clampNegativePlace);
    bool closeEditorsBeforeExit();

    void castingButtonPressed(int button, Qt::MouseButton mouseButton);
    // The casting bar's page `by` pages on, round from the last page to the first.
    void turnCastingBarPage(int by);
    void offerCastingButtonMenu(int button);
    void chooseCasting(int button);
    // The casting of the slot as it was read for the table.
    CastingRead chooseSlot(int slot);
    void startRenaming(int button);
    void finishRenaming();
    void commandPressed(Command command);
    void commandReleased(Command command);
    void runCommand(Command command);
    void openCastingList();
    void closeCastingList();
    void bringCastingListBack();
    void openVersionWindow();
    void openResultList();
    void openBasicSettings();
    // Every open window shows the colours of the settings.
    void showColoursEverywhere();
    // The table window shows what the basic settings put into the settings.
    void takeAppliedSettings();

    // The casting the editors of the current casting share, made when the first opens and
    // read again as another opens while nothing is pending.
    CastingEditSession& castingEditSession();
    CastingEditSession& makeCastingEditSession(int slot);
    // Applied in the session, or typed in an editor, and not written.
    bool castingEditsPending() const;
    void readEditedCastingAgain();
    // The registry replaced the file of a slot (a copy onto it, a deletion).
    void castingFileReplaced(int slot);
    // The slot goes by a new name: the bars, the lists and the settings window follow.
    void nameSlot(int slot, const QString& name);
    // The description window shows the casting just chosen in `slot`, read as `read`.
    void describeChosenCasting(int slot, CastingRead read);
    // Lets the session go once no editor of the casting is open.
    void releaseCastingEditSession();
    bool castingEditorsOpen() const;
    void chooseEditedCasting();

    void createArrangingBars();
    void connectArrangingBars();
    void dockArrangingBars();
    void showSelectedPositionOptions(int position);
    void arrangingActionChosen(ArrangingToolbar::Action action);
    void beginLayoutEditing(CastingEditSession& session);
    void endLayoutEditing();

    ProgramData& program;
    std::unique_ptr<ReadingResults> results_;
    std::unique_ptr<CastingEngine> engine_;
    QPointer<CastingListWindow> castingListWindow;
    QPointer<VersionWindow> versionWindow;
    QPointer<HelpWindow> helpWindow_;
    QPointer<ResultListWindow> resultListWindow;
    QPointer<BasicSettingsWindow> basicSettingsWindow;
    std::unique_ptr<CastingEditSession> editSession;
    // The editors that share it, while they are open.
    QPointer<CastingSettingsWindow> castingSettingsWindow;
    QPointer<OperationEditor> operationEditorWindow;
    QPointer<CastingDescriptionWindow> descriptionWindow;
    QPointer<CardEditor> cardEditorWindow;
    // The casting's layout is edited on the table: the table belongs to the editors.
    bool layoutEditing = false;
    int castingBarPage_ = 0;
    // The zoom the bars' fonts were last given.
    double barFontsZoom = 1.0;
    int commandSet_ = 0;
    int renameSlot = 0;
    int menuButton = 0; // the casting button the menu was offered for
    // What Tab walks outside layout editing, in its order: each bar's buttons (one stop,
    // the arrows move within it), and the table with what it offers the keyboard.
    std::vector<QWidget*> castingBarKeys;
    std::vector<QWidget*> tableKeys;
    std::vector<QWidget*> commandBarKeys;
    bool closingSaved = false;
};

} // namespace vellorin
