// The tool windows as the table window opens them from its commands: each once, brought
// forward when it is open, its command marked while it is open.
#include "datafiles/ProgramData.h"
#include "editors/BasicSettingsWindow.h"
#include "editors/CardEditor.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingEditSession.h"
#include "editors/CastingListWindow.h"
#include "editors/CastingSettingsWindow.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "platform/Messages.h"
#include "platform/MousePointer.h"
#include "results/ReadingResults.h"
#include "results/ResultListWindow.h"
#include "shell/ArrangingBars.h"
#include "shell/CastingBar.h"
#include "shell/CastingEditors.h"
#include "shell/TableWindow.h"
#include "shell/VersionWindow.h"
#include "shell/help/HelpWindow.h"
#include "table/TableWidget.h"

namespace vellorin {

void TableWindow::openVersionWindow() {
    toolWindows->showOnce(versionWindow, commandButton(Command::Version),
                          [this] { return new VersionWindow(program.settings, this); });
}

HelpWindow* TableWindow::helpWindow() const {
    return helpWindow_;
}

// The open help turns to the page before it comes forward.
void TableWindow::openHelp(const QString& page) {
    // An open help window is turned to the page here, because the lines after openOnce only run
    // when it returns a window.
    if (helpWindow_)
        helpWindow_->showPage(page);
    // No command button is passed, so help marks no command.
    HelpWindow* help = toolWindows->openOnce(helpWindow_, nullptr, [this]() -> HelpWindow* {
        // Without the help document the factory returns null, and nothing opens.
        return helpDocumentFound() ? new HelpWindow(this) : nullptr;
    });
    if (!help)
        return;
    help->showPage(page);
    help->show();
    help->activateWindow();
}

CastingListWindow* TableWindow::castingList() const {
    return castingListWindow;
}

void TableWindow::openCastingList() {
    // The list is opened from the table, not from a command button, so no button is marked.
    CastingListWindow* list = toolWindows->openOnce(castingListWindow, nullptr, [this] {
        return new CastingListWindow(program, this, castingBar->backgroundPicture(),
                                     commandBar->backgroundPicture());
    });
    if (!list)
        return;
    connect(list, &CastingListWindow::nameChosen, this, [this](int button) {
        castingBar->showRegistryNames();
        castingBar->showRaised(button);
        // Buttons count from 1, five to a page: button 7 gives (7 - 1) / 5 = 1, the second page,
        // whose buttons are 6 to 10.
        castingBar->showPage((button - 1) / 5);
    });
    connect(list, &CastingListWindow::castingChosen, this, [this](int button) {
        // If an editor refuses to close, nothing is chosen, but the button is still drawn raised.
        if (closeCastingEditors())
            chooseCasting(button);
        castingBar->showRaised(button);
    });
    connect(list, &CastingListWindow::pageChanged, castingBar, &CastingBar::showRegistryNames);
    connect(list, &CastingListWindow::renamed, this, [this](int button, const QString& name) {
        // The list reports a button, which is turned into its slot before the registry takes the
        // name.
        nameSlot(castingBar->slotOf(button), name);
    });
    list->load();
}

void TableWindow::closeCastingList() {
    if (CastingListWindow* list = castingList())
        list->close();
}

// Pointing at the table while the casting list is open brings the list back.
void TableWindow::bringCastingListBack() {
    CastingListWindow* list = castingList();
    if (!list)
        return;
    // A minimised list is restored first; activating it alone would leave it minimised.
    if (list->isMinimized())
        list->showNormal();
    list->activateWindow();
}

ResultListWindow* TableWindow::resultList() const {
    return resultListWindow;
}

void TableWindow::openResultList() {
    toolWindows->showOnce(resultListWindow, commandButton(Command::ResultList), [this] {
        return new ResultListWindow(*results_, program, this, castingBar->backgroundPicture(),
                                    commandBar->backgroundPicture());
    });
}

BasicSettingsWindow* TableWindow::basicSettings() const {
    return basicSettingsWindow;
}

void TableWindow::openBasicSettings() {
    BasicSettingsWindow* settings =
        toolWindows->openOnce(basicSettingsWindow, commandButton(Command::BasicSettings), [this] {
            // The hourglass is shown only while a new window is built.
            showHourglass();
            return new BasicSettingsWindow(program, this);
        });
    if (!settings)
        return;
    // A colour change reaches every open window, while settings that are applied also reach the
    // bars, the lists and the picture deck.
    connect(settings, &BasicSettingsWindow::coloursChanged, this,
            &TableWindow::showColoursEverywhere);
    connect(settings, &BasicSettingsWindow::settingsApplied, this,
            &TableWindow::takeAppliedSettings);
    // The editors learn that a casting file was replaced behind them.
    connect(settings, &BasicSettingsWindow::castingFileReplaced, editors,
            &CastingEditors::fileReplaced);
    settings->load();
}

// The window is placed beside the layout it arranges, which the table shows first.
void TableWindow::openCastingSettings() {
    // This is the settings-window slot that endLayoutEditing clears when the window closes.
    CastingSettingsWindow* window = toolWindows->openOnce(
        editors->settingsWindow(), commandButton(Command::CastingSettings),
        [this]() -> CastingSettingsWindow* {
            CastingEditSession& session = editors->session();
            // The window makes rune castings; a casting of another deck stays as its
            // file holds it.
            if (session.casting().deckKind != DeckKind::Rune) {
                Messages::current().showOk(QStringLiteral("ヴェロリンのファイルではありません。"));
                // The session is released and layout editing never begins, so the bars stay as
                // they were.
                editors->release();
                return nullptr;
            }
            // A locked casting is only warned about, and the window still opens.
            if (session.locked())
                Messages::current().showOk(
                    QStringLiteral("このキャスティングは変更禁止になっています。"));
            // Layout editing begins before the window is built, because the window is handed
            // arrangingBars->editor().
            beginLayoutEditing(session);
            return new CastingSettingsWindow(program.settings, session, arrangingBars->editor(),
                                             this);
        });
    if (!window)
        return;
    CastingEditSession& session = *editors->current();
    // Closing the window is what returns the table to the castings and chooses the edited casting
    // again.
    connect(window, &ToolWindow::closed, this, &TableWindow::endLayoutEditing);
    connect(window, &CastingSettingsWindow::operationEditorRequested, this,
            &TableWindow::openOperationEditor);
    connect(window, &CastingSettingsWindow::slotRenamed, this, &TableWindow::nameSlot);
    connect(&session, &CastingEditSession::changed, this, [this] {
        // The current session is read again on each change, because it may be gone by the time the
        // signal arrives.
        if (const CastingEditSession* session = editors->current())
            arrangingBars->setCounts(session->casting().positionCount,
                                     session->casting().labelCount);
    });
    window->load();
}

void TableWindow::openOperationEditor() {
    OperationEditor* editor = toolWindows->openOnce(
        editors->operationEditor(), commandButton(Command::OperationEditor),
        [this]() -> OperationEditor* {
            // The operations belong to a casting on the table.
            if (engine_->currentSlot() == 0) {
                Messages::current().showOk(
                    QStringLiteral("キャスティングを先に読み込んで下さい。"));
                return nullptr;
            }
            // The editor works on the same session as the other casting editors.
            return new OperationEditor(editors->session(), program.settings, this);
        });
    if (!editor)
        return;
    connect(editor, &OperationEditor::backgroundPreviewRequested, table,
            &TableWidget::showBackgroundStretched);
    connect(editor, &OperationEditor::castingSaved, this, [this] {
        // While a layout is being arranged, the casting is chosen again only when layout editing
        // ends.
        if (!layoutEditing)
            chooseEditedCasting();
    });
    // Closing the editor releases the session.
    connect(editor, &ToolWindow::closed, editors, &CastingEditors::release);
    editor->open();
}

CastingDescriptionWindow* TableWindow::castingDescription() const {
    return editors->description();
}

void TableWindow::showCastingDescription() {
    CastingDescriptionWindow* window = toolWindows->openOnce(
        editors->description(), commandButton(Command::CastingDescription), [this] {
            return new CastingDescriptionWindow(program, this, castingBar->backgroundPicture(),
                                                commandBar->backgroundPicture());
        });
    if (!window)
        return;
    connect(window, &ToolWindow::closed, editors, &CastingEditors::release);
    // Slot 0 means no casting is on the table, so the window is given no session to describe.
    window->describe(engine_->currentSlot() != 0 ? &editors->session() : nullptr);
    window->show();
}

CardEditor* TableWindow::cardEditor() const {
    return cardEditorWindow;
}

// The faces are read from their files each time a card is shown; the backs are held, and
// read again when the editor wrote one.
void TableWindow::openCardEditor() {
    CardEditor* editor =
        toolWindows->openOnce(cardEditorWindow, commandButton(Command::CardEditor), [this] {
            showHourglass();
            return new CardEditor(program, this);
        });
    if (!editor)
        return;
    // Only a saved card back reloads the table's backs, because the faces are read each time a
    // card is shown.
    connect(editor, &CardEditor::pictureSaved, table, [this](int card) {
        if (card == cardBackButton)
            table->reloadRuneBacks();
    });
    editor->show();
    // The pointer is reset whether the editor was just built under the hourglass or was already
    // open.
    showDefaultPointer();
}

} // namespace vellorin
