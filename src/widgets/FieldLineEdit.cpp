#include "widgets/FieldLineEdit.h"

#include "platform/Messages.h"

#include <QSignalBlocker>

namespace vellorin {

FieldLineEdit::FieldLineEdit(TextField field, QWidget* parent) : QLineEdit(parent), field(field) {
    connect(this, &QLineEdit::textEdited, this, &FieldLineEdit::keep);
}

// The cursor stays after what was typed or pasted.
void FieldLineEdit::keep(const QString& typed) {
    const QString cleaned = cleanedText(typed, field);
    const QString kept = cutToLength(cleaned, field.length);
    if (kept != typed) {
        const int cursor = int(cleanedText(typed.left(cursorPosition()), field).size());
        setText(kept);
        setCursorPosition(std::min(cursor, int(kept.size())));
    }
    emit edited(kept);
    if (kept.size() < cleaned.size()) {
        // The message takes the focus for a moment: that does not finish the edit (a rename
        // box put away then would drop the name).
        const QSignalBlocker quiet(this);
        Messages::current().showOk(cutTextMessage(field));
    }
}

} // namespace vellorin
