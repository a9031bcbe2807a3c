/*
 * Reads and writes the numbers of record fields. Reading takes the leading decimal part of a text
 * and ignores the rest, so "12abc" reads as 12 and a text with no digit as 0. Integers are rounded
 * halves to even, and each value is brought within its type's limits. Writing gives plain decimal
 * text with no exponent.
 */
#include "datafiles/RecordNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vellorin {

namespace {

bool isLeadingBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The longest leading part of `text` that has the shape of a decimal number, in ASCII.
std::string numberPrefix(const QString& text) {
    qsizetype i = 0;
    // Only space, tab and line feed are skipped; any other leading character, such as a carriage
    // return, makes the text read as 0.
    while (i < text.size() && isLeadingBlank(text[i]))
        ++i;
    std::string prefix;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        prefix += static_cast<char>(text[i++].unicode());
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            prefix += static_cast<char>(c);
        else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            prefix += '.';
        } else
            break;
    }
    return prefix;
}

// A number too large for the target's type is brought to the type's limit, as a field's range
// brings a smaller one to the range's: 99999999999 is no delay of 0.
template <class Number> void assignWithin(double value, Number& target) {
    // A NaN value leaves the target as it was.
    if (std::isnan(value))
        return;
    // An overflowing text reads as infinity, which clamps to the limit: 400 nines into an int16
    // give 32767.
    target = static_cast<Number>(std::clamp<double>(value, std::numeric_limits<Number>::lowest(),
                                                    std::numeric_limits<Number>::max()));
}

template <class Integer> void readInteger(double value, Integer& target) {
    // The default rounding mode: halves to even.
    assignWithin(std::nearbyint(value), target);
}

template <class Real> QString shortestPlain(Real value) {
    if (value == 0)
        return QStringLiteral("0");
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

double readDecimal(const QString& text) {
    std::string prefix = numberPrefix(text);
    // Texts such as "", "-" or "." have no digit and read as 0.
    if (prefix.find_first_of("0123456789") == std::string::npos)
        return 0.0;
    const bool negative = prefix.front() == '-';
    if (prefix.front() == '-' || prefix.front() == '+')
        prefix.erase(0, 1);
    if (prefix.front() == '.')
        prefix.insert(0, 1, '0');
    // from_chars, unlike strtod, ignores the locale's decimal point.
    double value = 0.0;
    const auto result = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range means too large or too small. A non-zero digit before the point means too
        // large, so infinity; otherwise the value is a tiny fraction and becomes 0.
        const bool wholePartNonZero = prefix.find_first_not_of('0') < prefix.find('.');
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

void readNumber(const QString& text, std::int16_t& target) {
    readInteger(readDecimal(text), target);
}

void readNumber(const QString& text, std::int32_t& target) {
    readInteger(readDecimal(text), target);
}

void readNumber(const QString& text, float& target) {
    assignWithin(readDecimal(text), target);
}

void assignRounded(double value, std::int16_t& target) {
    readInteger(value, target);
}

void assignRounded(double value, std::int32_t& target) {
    readInteger(value, target);
}

void readHundredths(const QString& text, std::int32_t& target) {
    // "1.5" gives 150; "0.125" gives 12.5, which rounds to even as 12.
    readInteger(readDecimal(text) * 100.0, target);
}

QString formatNumber(std::int64_t value) {
    return QString::number(value);
}

QString formatReal(double value) {
    return shortestPlain(value);
}

QString formatReal(float value) {
    return shortestPlain(value);
}

QString formatHundredths(std::int32_t hundredths) {
    // 150 hundredths are written as "1.5", the shortest fixed text that reads back to the same
    // value.
    return formatReal(hundredths / 100.0);
}

std::int16_t operationCountWithin(std::int16_t count, const QString& sequence) {
    // Each code takes two characters, so a 7-character sequence allows at most 3 operations.
    return static_cast<std::int16_t>(std::min<qsizetype>(count, sequence.size() / 2));
}

} // namespace vellorin
