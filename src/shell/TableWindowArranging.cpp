// Making a casting on the table: the casting settings window opens the table's layout
// editing, the arranging toolbar and the card-number panel take the place of the bars, and
// closing the window gives the table back to the castings.
#include "datafiles/ProgramData.h"
#include "datafiles/TableMeasures.h"
#include "editors/ArrangingToolbar.h"
#include "editors/CardNumberPanel.h"
#include "editors/CastingDescriptionWindow.h"
#include "editors/CastingEditSession.h"
#include "editors/CastingSettingsWindow.h"
#include "editors/OperationEditor.h"
#include "engine/CastingEngine.h"
#include "layout/LayoutEditor.h"
#include "platform/Messages.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"
#include "widgets/LabelLook.h"
#include "widgets/RenameBox.h"
#include "widgets/WindowPlacement.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace vellorin {

namespace {
// One fixed height in pixels serves both arranging bars; unlike the casting and command bars,
// whose height comes from barGeometry and the table's zoom, these do not grow with the table.
constexpr int arrangingBarHeight = 26;
} // namespace

// This has to run before connectArrangingBars, which wires the objects made here. The table's
// arranging input goes straight to the layout editor.
void TableWindow::createArrangingBars() {
    layoutEditor = new LayoutEditor(table->layoutView(), this);
    connect(table, &TableWidget::arrangingInput, layoutEditor, &LayoutEditor::takeInput);
    arrangingToolbar = new ArrangingToolbar(this);
    arrangingToolbar->hide();
    cardNumberPanel = new CardNumberPanel(this);
    cardNumberPanel->hide();
    // Steps of arranging are undone and done again from anywhere in the table window; the
    // label-text box keeps its own undo while it has the keys.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // The shortcut fires in any mode, but the undo stack is touched only while a layout is being
    // edited.
    connect(undo, &QShortcut::activated, this, [this] {
        if (layoutEditing)
            layoutEditor->undoStack().undo();
    });
    // Redo is bound to Ctrl+Shift+Z itself rather than to the platform's standard Redo keys, which
    // differ between platforms.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
    connect(redo, &QShortcut::activated, this, [this] {
        if (layoutEditing)
            layoutEditor->undoStack().redo();
    });
}

// The editor and the bars talk both ways. The toolbar's toggles and actions and the panel's
// choices change the editor; the editor's readout, selection and arrangements come back to the
// bars.
void TableWindow::connectArrangingBars() {
    connect(arrangingToolbar, &ArrangingToolbar::partToggled, layoutEditor,
            &LayoutEditor::setShown);
    connect(arrangingToolbar, &ArrangingToolbar::actionChosen, this,
            &TableWindow::arrangingActionChosen);
    connect(layoutEditor, &LayoutEditor::readoutChanged, arrangingToolbar,
            &ArrangingToolbar::setReadout);
    connect(layoutEditor, &LayoutEditor::cardSelected, this,
            &TableWindow::showSelectedPositionOptions);
    // After each arranging step the panel is read again for the selected card, so its rule,
    // placement and disabled state follow the card.
    connect(layoutEditor, &LayoutEditor::arranged, this,
            [this] { showSelectedPositionOptions(layoutEditor->selectedCard()); });
    connect(layoutEditor, &LayoutEditor::labelSelected, cardNumberPanel,
            &CardNumberPanel::showLabel);
    // The keyboard goes back to the table only when the cards are shown; with the cards hidden,
    // the panel keeps it.
    connect(cardNumberPanel, &CardNumberPanel::positionChosen, this, [this](int position) {
        layoutEditor->selectCard(position);
        if (layoutEditor->shown(ArrangedPart::Cards))
            table->setFocus();
    });
    connect(cardNumberPanel, &CardNumberPanel::labelChosen, layoutEditor,
            &LayoutEditor::selectLabel);
    connect(cardNumberPanel, &CardNumberPanel::ruleChosen, layoutEditor, &LayoutEditor::setRule);
    connect(cardNumberPanel, &CardNumberPanel::placementChosen, layoutEditor,
            &LayoutEditor::setPlacement);
    connect(cardNumberPanel, &CardNumberPanel::disabledToggled, layoutEditor,
            &LayoutEditor::toggleDisabled);
    connect(cardNumberPanel, &CardNumberPanel::labelTextEdited, layoutEditor,
            &LayoutEditor::setLabelText);
}

// Both bars span the full width, the toolbar at the top edge and the panel at the bottom: in a
// window 600 pixels high the panel runs from y 574 to 600.
void TableWindow::dockArrangingBars() {
    arrangingToolbar->setGeometry(0, 0, width(), arrangingBarHeight);
    cardNumberPanel->setGeometry(0, height() - arrangingBarHeight, width(), arrangingBarHeight);
}

void TableWindow::showSelectedPositionOptions(int position) {
    // Positions count from 1; anything less means no card is selected, and the panel shows
    // position 0 with the AsDrawn rule, vertical placement and not disabled.
    if (position < 1) {
        cardNumberPanel->showPosition(0, OrientationRule::AsDrawn, Placement::Vertical, false);
        return;
    }
    cardNumberPanel->showPosition(position, layoutEditor->rule(position),
                                  layoutEditor->placement(position),
                                  layoutEditor->disabled(position));
}

void TableWindow::arrangingActionChosen(ArrangingToolbar::Action action) {
    // Reset and Snap each ask first, and a No leaves the layout as it is. Reset also empties the
    // panel's label-text box along with the layout.
    switch (action) {
    case ArrangingToolbar::Action::Reset:
        if (Messages::current().askYesNo(QStringLiteral("配置を初期化しますか？"))) {
            layoutEditor->reset();
            cardNumberPanel->labelTextBox()->clear();
        }
        break;
    case ArrangingToolbar::Action::SettingsWindow:
        if (castingSettingsWindow)
            bringForward(*castingSettingsWindow);
        break;
    case ArrangingToolbar::Action::Snap:
        if (Messages::current().askYesNo(QStringLiteral(
                "現在表示されているアイテムをグリッドに吸着させます。よろしいですか？")))
            layoutEditor->snapToGrid();
        break;
    }
}

// The window is placed beside the layout it arranges, which the table shows first.
void TableWindow::openCastingSettings() {
    // The maker refuses a casting of another deck, letting the edit session go again before it
    // returns nullptr. A locked casting still opens after its notice is shown.
    CastingSettingsWindow* window = toolWindows->openOnce(
        castingSettingsWindow, commandButton(Command::CastingSettings),
        [this]() -> CastingSettingsWindow* {
            CastingEditSession& session = castingEditSession();
            // The window makes rune castings; a casting of another deck stays as its
            // file holds it.
            if (session.casting().deckKind != DeckKind::Rune) {
                Messages::current().showOk(QStringLiteral("ヴェロリンのファイルではありません。"));
                releaseCastingEditSession();
                return nullptr;
            }
            if (session.locked())
                Messages::current().showOk(
                    QStringLiteral("このキャスティングは変更禁止になっています。"));
            // Layout editing begins before the window is made, so the layout editor it is given
            // already holds the session's casting.
            beginLayoutEditing(session);
            return new CastingSettingsWindow(program.settings, session, *layoutEditor, this);
        });
    if (!window)
        return;
    CastingEditSession& session = *editSession;
    // Closing the settings window is what ends layout editing and gives the table back to the
    // castings.
    connect(window, &ToolWindow::closed, this, &TableWindow::endLayoutEditing);
    connect(window, &CastingSettingsWindow::operationEditorRequested, this,
            &TableWindow::openOperationEditor);
    connect(window, &CastingSettingsWindow::slotRenamed, this, &TableWindow::nameSlot);
    // The counts follow every change to the session; the check on editSession keeps the panel from
    // reading a session that has since been released.
    connect(&session, &CastingEditSession::changed, this, [this] {
        if (editSession)
            cardNumberPanel->setCounts(editSession->casting().positionCount,
                                       editSession->casting().labelCount);
    });
    // The window is loaded last, once every connection is made, so what it signals while loading
    // reaches its handlers.
    window->load();
}

// The table belongs to the casting being made: nothing runs, the bars give way to the
// arranging toolbar and the card-number panel.
void TableWindow::beginLayoutEditing(CastingEditSession& session) {
    // The engine stops first. layoutEditing then keeps resizeEvent and followTableZoom from moving
    // the layout back to the table's centre while it is arranged.
    engine_->stopForEditing();
    layoutEditing = true;
    renameBox->hide();
    castingBar->hide();
    commandBar->hide();
    // The arranging bars take the bar buttons' colours from the settings. They also reuse the
    // backgrounds of the bars they cover: the toolbar gets the casting bar's, the panel the
    // command bar's.
    const SettingsRecord& s = program.settings;
    const LabelLook normal{s.barButtonTextColour, s.barButtonBackColour, s.barButtonBackStyle};
    const LabelLook selected{s.barButtonSelectedTextColour, s.barButtonSelectedBackColour,
                             s.barButtonSelectedBackStyle};
    arrangingToolbar->setLooks(normal, selected);
    arrangingToolbar->setBackgroundPicture(castingBar->backgroundPicture());
    cardNumberPanel->setLooks(normal, selected);
    cardNumberPanel->setBackgroundPicture(commandBar->backgroundPicture());
    // A new casting's layout starts anew; a stored one opens as stored.
    layoutEditor->begin(session.casting(), session.isNew() ? LayoutEditor::Start::Anew
                                                           : LayoutEditor::Start::AsStored);
    for (int part = 0; part < arrangedPartCount; ++part)
        arrangingToolbar->showPart(static_cast<ArrangedPart>(part),
                                   layoutEditor->shown(static_cast<ArrangedPart>(part)));
    arrangingToolbar->setReadout(QString());
    cardNumberPanel->setCounts(session.casting().positionCount, session.casting().labelCount);
    cardNumberPanel->showLabel(0, QString());
    dockArrangingBars();
    arrangingToolbar->show();
    arrangingToolbar->raise();
    cardNumberPanel->show();
    cardNumberPanel->raise();
}

void TableWindow::endLayoutEditing() {
    // The window is closing, so its pointer is dropped before the editor ends and the flag clears.
    castingSettingsWindow = nullptr;
    layoutEditor->end();
    layoutEditing = false;
    arrangingToolbar->hide();
    cardNumberPanel->hide();
    castingBar->show();
    commandBar->show();
    // The command was pressed on a bar that its window then hid, so its release drew nothing.
    drawBevel(BevelPlace::Bar, commandBar, commandButton(Command::CastingSettings),
              BevelLook::Raised);
    // The table shows the casting as the editors left it, ready to start; a slot that is
    // still without a casting says so again.
    if (editSession)
        chooseEditedCasting();
    else
        chooseSlot(engine_->currentSlot());
    // The session is let go only after the table has been given its casting.
    releaseCastingEditSession();
}

bool TableWindow::closeCastingEditors() {
    // The settings window is asked first, then the operation editor. A window that is not open
    // counts as closed, and the first one that refuses stops the rest, the description window
    // included.
    for (ToolWindow* editor : {static_cast<ToolWindow*>(castingSettingsWindow.data()),
                               static_cast<ToolWindow*>(operationEditorWindow.data())})
        if (editor && !editor->close())
            return false;
    return !descriptionWindow || descriptionWindow->settleEdits();
}

} // namespace vellorin
