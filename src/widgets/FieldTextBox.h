#pragma once

#include "datafiles/TextFields.h"

#include <QTextEdit>

namespace vellorin {

// A box for a text of several lines (a description, a message, a meaning) or, when its
// field keeps no line breaks, of one (a card's name). What the user pastes or drops is kept
// as the field keeps it, and a paste cut to fit the field's length is said so. Tab moves to
// the next control, as everywhere in the program.
class FieldTextBox : public QTextEdit {
    Q_OBJECT

public:
    FieldTextBox(TextField field, QWidget* parent);

    void setField(TextField kept) { field = kept; }
    // Puts `text` in place of the selection as a paste does (the "貼り付け" buttons).
    void pasteText(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextField field;
};

} // namespace vellorin
