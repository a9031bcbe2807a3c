// The card editor as the table window opens it: one at most, its command marked while it is
// open; a card back it saves shows on the table from the next casting laid out on.
#include "editors/CardEditor.h"
#include "platform/MousePointer.h"
#include "shell/TableWindow.h"
#include "table/LabelButton.h"
#include "table/TableWidget.h"
#include "table/WindowPlacement.h"

namespace vellorin {

// A closed window lingers until it is deleted; it no longer counts as open.
CardEditor* TableWindow::cardEditor() const {
    return cardEditorWindow && cardEditorWindow->isVisible() ? cardEditorWindow.data() : nullptr;
}

// The faces are read from their files each time a card is shown; the backs are held, and
// read again when the editor wrote one.
void TableWindow::openCardEditor() {
    if (CardEditor* editor = cardEditor()) {
        bringForward(*editor);
        return;
    }
    showHourglass();
    auto* editor = new CardEditor(program, this);
    cardEditorWindow = editor;
    LabelButton* button = commandButton(Command::CardEditor);
    button->showSelectedLook(true);
    connect(editor, &QObject::destroyed, button, [button] { button->showSelectedLook(false); });
    connect(editor, &CardEditor::pictureSaved, table, [this](int card) {
        if (card == cardBackButton)
            table->reloadRuneBacks();
    });
    editor->show();
    showDefaultPointer();
}

} // namespace vellorin
