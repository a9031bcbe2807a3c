/*
 * Converts colours to and from one number that holds red in its low byte, green in the next and
 * blue in the third.
 */
#include "datafiles/ColourNumber.h"

#include "datafiles/RecordNumbers.h"

namespace vellorin {

namespace {
constexpr std::int32_t largestColourNumber = 0xFFFFFF;
}

std::optional<QColor> colourFromNumberText(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Starting at -1 means text that readNumber leaves unset gives no colour; for example, 33023
    // is red 255 with green 128.
    std::int32_t number = -1;
    readNumber(text, number);
    if (number < 0 || number > largestColourNumber)
        return std::nullopt;
    return colourFromNumber(number);
}

QColor colourFromNumber(std::int32_t number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

QString colourNumberText(const QColor& colour) {
    return QString::number(colour.red() + 256 * colour.green() + 65536 * colour.blue());
}

} // namespace vellorin
