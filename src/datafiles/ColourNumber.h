#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace vellorin {

// A colour as the settings store it: the decimal text of red + 256 * green + 65536 *
// blue. Nothing for an empty text or a number outside 0 .. &HFFFFFF.
std::optional<QColor> colourFromNumberText(const QString& text);

// The same for a colour number held in the program.
QColor colourFromNumber(std::int32_t number);

// The text the settings store for a colour.
QString colourNumberText(const QColor& colour);

} // namespace vellorin
