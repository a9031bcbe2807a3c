/*
 * Ties the layout editor for the table's arrangement to two bars: a toolbar docked at the top of
 * the window and a card-number panel docked at the bottom. The constructor creates all three,
 * routes the table's arranging input to the editor, binds undo and redo keys, and wires the bars
 * and the editor to each other in both directions. begin styles the bars, starts the editor on a
 * casting, copies its shown parts and counts into the bars, and then docks and shows them. end
 * only stops the editor, and hide only hides the bars. Both bars are children of the window and
 * start out hidden.
 */
#include "shell/ArrangingBars.h"

#include "editors/CardNumberPanel.h"
#include "platform/Messages.h"
#include "shell/BarLooks.h"
#include "table/TableWidget.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace vellorin {

namespace {
// Height of each bar in pixels; dock gives it to the toolbar at the top of the window and to the
// panel at the bottom.
constexpr int arrangingBarHeight = 26;
} // namespace

ArrangingBars::ArrangingBars(TableWidget& table, QWidget& window)
    : QObject(&window), table(table), window(window) {
    layoutEditor = new LayoutEditor(table.layoutView(), this);
    connect(&table, &TableWidget::arrangingInput, layoutEditor, &LayoutEditor::takeInput);
    arrangingToolbar = new ArrangingToolbar(&window);
    arrangingToolbar->hide();
    cardNumberPanel = new CardNumberPanel(&window);
    cardNumberPanel->hide();
    answerUndoKeys();
    connectBars();
}

void ArrangingBars::answerUndoKeys() {
    // The shortcuts belong to the window, so they fire whichever of its widgets has focus, but
    // they act only while the editor is active.
    auto* undo = new QShortcut(QKeySequence::Undo, &window);
    connect(undo, &QShortcut::activated, this, [this] {
        if (layoutEditor->active())
            layoutEditor->undoStack().undo();
    });
    // Redo is fixed to Ctrl+Shift+Z instead of the platform's standard redo sequence.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &window);
    connect(redo, &QShortcut::activated, this, [this] {
        if (layoutEditor->active())
            layoutEditor->undoStack().redo();
    });
}

void ArrangingBars::connectBars() {
    connect(arrangingToolbar, &ArrangingToolbar::partToggled, layoutEditor,
            &LayoutEditor::setShown);
    connect(arrangingToolbar, &ArrangingToolbar::actionChosen, this, &ArrangingBars::actionChosen);
    connect(layoutEditor, &LayoutEditor::readoutChanged, arrangingToolbar,
            &ArrangingToolbar::setReadout);
    connect(layoutEditor, &LayoutEditor::cardSelected, this,
            &ArrangingBars::showSelectedPositionOptions);
    // After an arrangement the panel is refreshed for the selected card, so its rule, placement
    // and disabled state stay current.
    connect(layoutEditor, &LayoutEditor::arranged, this,
            [this] { showSelectedPositionOptions(layoutEditor->selectedCard()); });
    connect(layoutEditor, &LayoutEditor::labelSelected, cardNumberPanel,
            &CardNumberPanel::showLabel);
    connect(cardNumberPanel, &CardNumberPanel::positionChosen, this, [this](int position) {
        layoutEditor->selectCard(position);
        // Focus moves to the table only while cards are shown, so the table then receives the keys
        // that arrange the selected card.
        if (layoutEditor->shown(ArrangedPart::Cards))
            table.setFocus();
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

void ArrangingBars::begin(const Casting& casting, LayoutEditor::Start start, const BarLooks& looks,
                          const QImage& topPicture, const QImage& bottomPicture) {
    arrangingToolbar->setLooks(looks.normal, looks.selected);
    arrangingToolbar->setBackgroundPicture(topPicture);
    cardNumberPanel->setLooks(looks.normal, looks.selected);
    cardNumberPanel->setBackgroundPicture(bottomPicture);
    // The editor must begin first, because the loop below reads which parts it shows.
    layoutEditor->begin(casting, start);
    for (int part = 0; part < arrangedPartCount; ++part)
        arrangingToolbar->showPart(static_cast<ArrangedPart>(part),
                                   layoutEditor->shown(static_cast<ArrangedPart>(part)));
    arrangingToolbar->setReadout(QString());
    setCounts(casting.positionCount, casting.labelCount);
    // Position 0 with an empty text means no label is selected when arranging starts.
    cardNumberPanel->showLabel(0, QString());
    // The bars are docked before they are shown, so they appear at the window's current size.
    dock();
    arrangingToolbar->show();
    // Raising each bar keeps it above the table, which shares the same parent window.
    arrangingToolbar->raise();
    cardNumberPanel->show();
    cardNumberPanel->raise();
}

void ArrangingBars::end() {
    layoutEditor->end();
}

void ArrangingBars::hide() {
    arrangingToolbar->hide();
    cardNumberPanel->hide();
}

void ArrangingBars::setCounts(int positions, int labels) {
    cardNumberPanel->setCounts(positions, labels);
}

void ArrangingBars::dock() {
    // Geometry comes from the window's current size, so after a resize the bars keep their old
    // places until dock runs again.
    arrangingToolbar->setGeometry(0, 0, window.width(), arrangingBarHeight);
    cardNumberPanel->setGeometry(0, window.height() - arrangingBarHeight, window.width(),
                                 arrangingBarHeight);
}

void ArrangingBars::applyFonts(const SettingsRecord& settings) {
    arrangingToolbar->applyFonts(settings);
    cardNumberPanel->applyFonts(settings);
}

void ArrangingBars::showSelectedPositionOptions(int position) {
    // A position below 1 means no card is selected; the panel then shows position 0 with the
    // as-drawn rule, vertical placement and not disabled.
    if (position < 1) {
        cardNumberPanel->showPosition(0, OrientationRule::AsDrawn, Placement::Vertical, false);
        return;
    }
    cardNumberPanel->showPosition(position, layoutEditor->rule(position),
                                  layoutEditor->placement(position),
                                  layoutEditor->disabled(position));
}

void ArrangingBars::actionChosen(ArrangingToolbar::Action action) {
    switch (action) {
    case ArrangingToolbar::Action::Reset:
        if (Messages::current().askYesNo(QStringLiteral("配置を初期化しますか？"))) {
            layoutEditor->reset();
            // A reset also empties the panel's label text box, so it does not keep text from
            // before the reset.
            cardNumberPanel->labelTextBox()->clear();
        }
        break;
    case ArrangingToolbar::Action::SettingsWindow:
        // The window itself is not opened here; the request is only passed on to whoever connects
        // to this signal.
        emit settingsWindowRequested();
        break;
    case ArrangingToolbar::Action::Snap:
        if (Messages::current().askYesNo(QStringLiteral(
                "現在表示されているアイテムをグリッドに吸着させます。よろしいですか？")))
            layoutEditor->snapToGrid();
        break;
    }
}

} // namespace vellorin
