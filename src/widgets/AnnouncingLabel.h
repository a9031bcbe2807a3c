#pragma once

#include "widgets/TableLabel.h"

namespace vellorin {

// A text on the table whose every new caption a screen reader announces as it comes: the
// line saying what the user is to do, and the meaning bars' texts. Screen readers know it
// as a notification, and each new caption makes it show again to them: Orca speaks a
// notification as it shows, whereas it keeps quiet about a changed name, value or text of
// an object that has not the focus, and the focus stays on the button the user pressed.
class AnnouncingLabel final : public TableLabel {
    Q_OBJECT

public:
    explicit AnnouncingLabel(QWidget* parent);

    // The caption; what is announced is `spoken`, or the caption when that is empty. An
    // empty caption and a caption unchanged are not announced; nor is one while the label
    // is hidden, since its showing announces it.
    void announce(const QString& caption, const QString& spoken = QString());

signals:
    // What was announced, as screen readers are told it.
    void announced(const QString& spoken);
};

} // namespace vellorin
