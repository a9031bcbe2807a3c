#pragma once

#include "datafiles/Operation.h"

#include <QString>

class QListWidgetItem;

namespace vellorin {

// An entry of the operation editor's lists: the operation's name, with its code kept
// beside it. A code no operation has (a file may hold one) shows as it is stored, so that
// saving keeps it.
QListWidgetItem* operationEntry(Operation operation);
Operation operationOfEntry(const QListWidgetItem& entry);

// A text kept with the files' CR+LF line breaks, as a text box shows it.
QString withLineFeeds(QString text);

} // namespace vellorin
