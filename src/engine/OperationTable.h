#pragma once

#include "datafiles/Operation.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vellorin {

class CastingRun;

// Performs one operation on the run.
using Perform = QCoro::Task<> (*)(CastingRun& run, Operation operation);

// One operation code: the name the operation editor lists, the lines describing it, what
// it first writes into the start button (nothing: the caption is left alone; empty: the
// caption is cleared) and what performs it (nothing for the reserved codes). Adding an
// operation is adding its row.
struct OperationInfo {
    QString name;
    QStringList descriptionLines;
    std::optional<QString> caption;
    Perform perform = nullptr;
    // Whether it waits for the user (a jump back counts: it goes round to a step that does).
    bool asksTheUser = false;
};

const std::array<OperationInfo, operationCodeCount>& operationTable();

// The row of a code; none for a code beyond the table.
const OperationInfo* operationInfo(Operation operation);

// What an operation does, as its name says it without its number.
QString actionOf(Operation operation);

// The description of a code as the editor shows it: every line followed by CR+LF.
QString operationDescription(int code);

// The number value of a two-character code ("  " and text that is no number read as 0).
int operationCodeValue(const QString& twoCharacters);

} // namespace vellorin
