#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vellorin {

// The four timings of the basic settings' parameter page.
enum class Timing { CardDelay, ShuffleDelay, MoveFrames, ShuffleTime };

// "カード動作遅延" and "MAX 100000000": the caption of a timing's box and of its limit.
QString timingCaption(Timing timing);
QString timingLimitCaption(Timing timing);

// The value the settings hold for a typed timing: rounded to a whole count (halves to even),
// the shuffle time in hundredths of a second, a number above the largest giving the largest.
// Nothing for a negative number or a text that is no number: the settings would take it
// as a delay of minutes a card, or as a time limit that is none.
std::optional<std::int32_t> timingValue(Timing timing, const QString& typed);

// The text the box shows for a held value (the shuffle time in seconds).
QString timingText(Timing timing, std::int32_t held);

// What the user is told when a timing is refused: the box and the numbers it takes.
QString timingRefusal(Timing timing);

} // namespace vellorin
