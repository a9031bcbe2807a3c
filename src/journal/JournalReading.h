#pragma once

#include "datafiles/Casting.h"
#include "datafiles/ResultEntry.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace vellorin {

// Which meaning of a card the result showed: the one of the orientation it was read in or
// the common one; None where it showed no meaning (a rule the program does not know).
enum class ShownMeaning { None = -1, Upright = 0, Reversed = 1, Common = 2 };

// A card as the result showed it: its name and the meaning under it, as they read when the
// reading was recorded (the meanings may be edited later).
struct ShownCard {
    QString name;
    ShownMeaning shown = ShownMeaning::None;
    QString meaning;
    bool operator==(const ShownCard&) const = default;
};

// One reading as the journal keeps it: the result the history keeps, the meanings as the
// result showed them, when and with which casting it was cast, and the reader's own words.
struct JournalReading {
    qint64 id = 0;         // 0 until the journal keeps it
    QDateTime recordedAt;  // invalid for a result brought in from the history files
    int castingSlot = 0;   // 1..250; 0 when not known
    std::vector<int> deck; // the casting's card set; empty when not known
    ResultEntry result;    // date text, casting name, positions with labels and cards
    std::array<ShownCard, tableSlotCount + 1> shown; // by table slot, for shown cards
    QString question;
    QString notes;
    QString outcome;
    bool operator==(const JournalReading&) const = default;
};

// Whether the result shows the card of a table slot: a position that is not disabled, or a
// special card the result has.
bool showsSlot(const ResultEntry& result, int slot);

// The table slots a result keeps a card for: its positions, then the three special cards.
std::vector<int> keptSlots(const ResultEntry& result);

// Whether a card of a result is read reversed, as the result counts it.
bool isReadReversed(const ResultCard& card);

} // namespace vellorin
