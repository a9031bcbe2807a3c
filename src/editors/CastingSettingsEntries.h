#pragma once

#include "datafiles/Casting.h"

#include <QString>

#include <array>
#include <optional>

namespace vellorin {

constexpr int runeCount = 25;

// A line as its check box and its two boxes hold it.
struct LineEntry {
    bool drawn = false;
    QString from;
    QString to;
    bool operator==(const LineEntry&) const = default;
};

// What the casting settings window's controls hold, as the user typed it: the runes chosen,
// the counts, the meaning card's position, the lines, the line width and the meaning
// display's mode 0..6.
struct CastingSettingsEntries {
    std::array<bool, runeCount> runes{}; // rune card i + 1 chosen
    QString positionCount;
    QString labelCount;
    QString meaningCardPosition;
    std::array<LineEntry, castingLineCount> lines{};
    QString lineWidth;
    int meaningMode = 0;
    bool operator==(const CastingSettingsEntries&) const = default;
};

// The entries showing a casting's settings; a line end of 0 shows as an empty box.
CastingSettingsEntries entriesOf(const Casting& casting);

// Which entry was refused, so that the window can put the cursor in it.
enum class EntryField {
    PositionCount,
    LabelCount,
    MeaningCardPosition,
    LineFrom,
    LineTo,
    LineWidth,
    Runes
};
struct EntryRefusal {
    EntryField field;
    int line = 0; // 0..24 for the line ends
    QString message;
};

// Takes the entries into the casting: a rune casting of the runes chosen, in card order;
// counts above 78 become 78; a meaning card position of 0 or beyond the positions becomes
// the last position; an empty box counts 0. An entry that is not a number of its field's
// range is refused with a message naming the field and the range, and so is a casting that
// could not be cast (no runes, or fewer runes than positions); then nothing is taken.
std::optional<EntryRefusal> takeEntries(const CastingSettingsEntries& entries, Casting& casting);

} // namespace vellorin
