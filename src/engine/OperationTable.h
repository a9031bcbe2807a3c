#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vellorin {

constexpr int operationCodeCount = 60;

// One operation code of a casting's sequence: the name the operation editor lists, the
// lines describing it, and what it first writes into the start button (nothing: the
// caption is left alone; empty: the caption is cleared).
struct OperationInfo {
    QString name;
    QStringList descriptionLines;
    std::optional<QString> caption;
};

const std::array<OperationInfo, operationCodeCount>& operationTable();

// The names of the 60 codes, indexed by code.
void BUILD_OPERATION_NAMES(std::array<QString, operationCodeCount>& operationNames);

// The description of a code as the editor shows it: every line followed by CR+LF.
QString operationDescription(int code);

// The number value of a two-character code ("  " and text that is no number read as 0).
int operationCodeValue(const QString& twoCharacters);

} // namespace vellorin
