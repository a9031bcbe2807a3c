#pragma once

#include "widgets/FieldLineEdit.h"

namespace vellorin {

// The one-line box laid over a casting button to rename it in place; it holds a name as
// the names of the records are kept. Enter accepts the name; Escape puts the box away without
// renaming, as in every text field of the desktop.
class RenameBox final : public FieldLineEdit {
    Q_OBJECT

public:
    explicit RenameBox(QWidget* parent);

    // Lays the box exactly over `button`, filled with its caption, and gives it the focus.
    void openOver(const QWidget& button, const QString& caption);

signals:
    void accepted(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vellorin
