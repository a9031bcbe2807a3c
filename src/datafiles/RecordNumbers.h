#pragma once

#include <QString>

#include <cstdint>

namespace vellorin {

// Numbers inside fields. Reading takes the decimal number at the start of the text
// (leading blanks, tabs and line feeds skipped, optional sign, digits, optional decimal point;
// anything else ends it; no number reads as 0) and rounds halves to even for integer targets. A
// value beyond what the target's type holds is brought to the type's limit.
double readDecimal(const QString& text);
void readNumber(const QString& text, std::int16_t& target);
void readNumber(const QString& text, std::int32_t& target);
void readNumber(const QString& text, float& target);

// Rounds a value (halves to even) into an integer, brought to the type's limit when beyond it.
void assignRounded(double value, std::int16_t& target);
void assignRounded(double value, std::int32_t& target);

// Reads a real number of seconds into whole hundredths of a second.
void readHundredths(const QString& text, std::int32_t& target);

// Writing: integers as plain digits, reals in the shortest plain decimal form
// (9.75, 12, 0.5, 0.12).
QString formatNumber(std::int64_t value);
QString formatReal(double value);
QString formatReal(float value);
QString formatHundredths(std::int32_t hundredths);

// An operation sequence holds two characters a code; a count read from a file goes no
// further than the codes its sequence holds.
std::int16_t operationCountWithin(std::int16_t count, const QString& sequence);

} // namespace vellorin
