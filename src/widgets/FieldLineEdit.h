#pragma once

#include "datafiles/TextFields.h"

#include <QLineEdit>

namespace vellorin {

// A one-line box for a label or a name: what the user types or pastes is kept as the field
// keeps it (no control characters, no line breaks), and a text cut to the field's length is
// said so.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT

public:
    FieldLineEdit(TextField field, QWidget* parent);

signals:
    // The user changed the text, which is already as the field keeps it.
    void edited(const QString& text);

private:
    void keep(const QString& typed);

    TextField field;
};

} // namespace vellorin
