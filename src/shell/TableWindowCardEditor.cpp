// The card editor as the table window opens it: one at most, its command marked while it is
// open; a card back it saves shows on the table from the next casting laid out on.
#include "editors/CardEditor.h"
#include "platform/MousePointer.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"

namespace vellorin {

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
    connect(editor, &CardEditor::pictureSaved, table, [this](int card) {
        if (card == cardBackButton)
            table->reloadRuneBacks();
    });
    editor->show();
    showDefaultPointer();
}

} // namespace vellorin
