#pragma once

#include "engine/Operation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vellorin {

// One operation code as the user meets it: the name the operation editor lists, the lines
// describing it, and what it first writes into the start button (nothing: the caption is
// left alone; empty: the caption is cleared).
struct OperationInfo {
    QString name;
    QStringList descriptionLines;
    std::optional<QString> caption;
};

const std::array<OperationInfo, operationCodeCount>& operationTable();

// The description of a code as the editor shows it: every line followed by CR+LF.
QString operationDescription(int code);

// The number value of a two-character code ("  " and text that is no number read as 0).
int operationCodeValue(const QString& twoCharacters);

} // namespace vellorin
