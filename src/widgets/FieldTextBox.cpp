#include "widgets/FieldTextBox.h"

#include "platform/Messages.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace vellorin {

FieldTextBox::FieldTextBox(TextField field, QWidget* parent) : QTextEdit(parent), field(field) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

// The pasted text takes the room the rest of the text leaves.
void FieldTextBox::pasteText(const QString& text) {
    QTextCursor cursor = textCursor();
    const qsizetype kept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
    const QString cleaned = cleanedText(text, field);
    const QString pasted = cutToLength(cleaned, int(std::max<qsizetype>(field.length - kept, 0)));
    cursor.insertText(pasted);
    setTextCursor(cursor);
    if (pasted.size() < cleaned.size())
        Messages::current().showOk(cutTextMessage(field));
}

void FieldTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        pasteText(source->text());
}

// A one-line text takes no line break from the keyboard either.
void FieldTextBox::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && !field.keepsLineBreaks) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace vellorin
