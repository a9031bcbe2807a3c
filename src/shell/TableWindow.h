#pragma once

#include "engine/CastingControls.h"
#include "engine/ResultKeeper.h"
#include "shell/CommandBar.h"
#include "shell/TabStops.h"
#include "widgets/ToolWindow.h"
#include "widgets/ToolWindows.h"
#include "widgets/WindowFonts.h"
#include "widgets/WindowPlacement.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace vellorin {

class ArrangingBars;
class BasicSettingsWindow;
class CardEditor;
class CastingBar;
class CastingDescriptionWindow;
class CastingEditors;
class CastingEditSession;
class CastingEngine;
class CastingListWindow;
class HelpWindow;
class LabelButton;
class ReadingResults;
class ResultListWindow;
class TableWidget;
class VersionWindow;
struct BarGeometry;
struct CastingRead;
struct ProgramData;

namespace testing {
class TableWindowInspection;
}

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

    CastingEngine& engine() { return *engine_; }
    ReadingResults& results() { return *results_; }

    // Leaves the program as the "終了" command does.
    void exitProgram();

    // The open tool windows, or nullptr.
    CastingListWindow* castingList() const;
    BasicSettingsWindow* basicSettings() const;
    ResultListWindow* resultList() const;
    CastingDescriptionWindow* castingDescription() const;
    CardEditor* cardEditor() const;
    HelpWindow* helpWindow() const;

    // "ヘルプ" and F1: the help, once, on `page` of the HELP folder; an empty page leaves the
    // open help on the page it shows.
    void openHelp(const QString& page = {});

    // "キャスティング設定": the casting settings window over the table in layout editing.
    void openCastingSettings();
    // "操作設定": the operation editor of the current casting, brought forward when it is
    // open; without a casting the user is asked to choose one first.
    void openOperationEditor();
    // "カード設定": the card editor, once, brought forward when it is open.
    void openCardEditor();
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
    // "キャスティング説明": the description of the casting on the table, once, brought
    // forward when it is open.
    void showCastingDescription() override;

    // What the engine asks of the results.
    void recordResult(const Casting& casting, const Reading& reading) override;
    void writeResultPicture(const Casting& casting, const Reading& reading) override;
    void showResultList() override;

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class testing::TableWindowInspection;

    LabelButton* commandButton(Command command) const;
    // What the casting on the table covers, on the desktop.
    QRect spreadOnDesktop() const;

    void connectBars();
    void connectTable();
    void answerKeys();
    // The bars along the table's edges with their buttons, grown with the table.
    BarGeometry barGeometry() const;
    void dockBars();
    void placeBarButtons();
    void layOutBars();
    // The bars grow with the table's zoom.
    void followTableZoom();
    void buildBarBackgrounds();
    void applyColours();

    void runCommand(Command command);
    void castingPressed(int button);
    void chooseCasting(int button);
    // The casting of the slot as it was read for the table, which fits it first.
    CastingRead chooseSlot(int slot);
    void fitTableTo(CastingRead& read);
    // The slot goes by a new name: the bars, the lists and the settings window follow.
    void nameSlot(int slot, const QString& name);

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

    // The table belongs to the casting being made while its settings window is open.
    void beginLayoutEditing(CastingEditSession& session);
    void endLayoutEditing();
    void chooseEditedCasting();

    void saveOnClosing(bool clampNegativePlace);
    bool closeEditorsBeforeExit();

    ProgramData& program;
    TableWidget* table;
    std::unique_ptr<ReadingResults> results_;
    std::unique_ptr<CastingEngine> engine_;
    CastingBar* castingBar;
    CommandBar* commandBar;
    ArrangingBars* arrangingBars;
    CastingEditors* editors;
    // The tool windows open over the table, and where they were left.
    ToolWindows* toolWindows;
    QPointer<CastingListWindow> castingListWindow;
    QPointer<VersionWindow> versionWindow;
    QPointer<HelpWindow> helpWindow_;
    QPointer<ResultListWindow> resultListWindow;
    QPointer<BasicSettingsWindow> basicSettingsWindow;
    QPointer<CardEditor> cardEditorWindow;
    // The casting's layout is edited on the table: the table belongs to the editors.
    bool layoutEditing = false;
    // The zoom the bars' fonts were last given.
    double barFontsZoom = 1.0;
    // The table with what it offers the keyboard, between the bars' stops.
    std::vector<QWidget*> tableKeys;
    TabStops tabStops{*this};
    bool closingSaved = false;
};

} // namespace vellorin
