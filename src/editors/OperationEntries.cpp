/*
 * Builds the operation editor's list entries and reads them back: each entry keeps its operation's
 * code under Qt::UserRole and shows the table's name, or the stored text for a code the table
 * lacks.
 */
#include "editors/OperationEntries.h"

#include "datafiles/CastingConversion.h"
#include "datafiles/RecordText.h"
#include "engine/OperationTable.h"

#include <QListWidgetItem>

namespace vellorin {

namespace {
constexpr int codeRole = Qt::UserRole;
} // namespace

QListWidgetItem* operationEntry(Operation operation) {
    const OperationInfo* info = operationInfo(operation);
    // operationInfo gives null for an unknown code, and the entry shows that code as a sequence
    // text would hold it.
    auto* entry = new QListWidgetItem(info ? info->name : operationSequenceText({operation}));
    entry->setData(codeRole, codeOf(operation));
    return entry;
}

Operation operationOfEntry(const QListWidgetItem& entry) {
    // The stored int is read back as it is, known or not.
    return static_cast<Operation>(entry.data(codeRole).toInt());
}

QString withLineFeeds(QString text) {
    // Every newLine in the text is replaced, not just the first.
    return text.replace(newLine, QStringLiteral("\n"));
}

} // namespace vellorin
