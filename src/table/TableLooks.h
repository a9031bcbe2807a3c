#pragma once

#include "widgets/LabelLook.h"

#include <QFont>
#include <QString>

class QWidget;

namespace vellorin {

struct SettingsRecord;

// What the table's parts share of its looks.

// The table's font at a size; the settings' font slots are applied over it.
QFont tableFont(int pointSize);

// The settings' colour numbers; a text that is no colour number leaves the colour as it was.
void setBackColour(QWidget& widget, const QString& colourNumber);
void setTextColour(QWidget& widget, const QString& colourNumber);

// The look of the deck operations' read-outs, ranges and buttons.
LabelLook operationReadoutLook(const SettingsRecord& settings);

} // namespace vellorin
