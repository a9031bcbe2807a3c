#pragma once

#include <QString>

#include <array>

namespace vellorin {

constexpr int runeCardCount = 25;

// Names and meanings of the 25 rune cards, indexed by card number 1..25; table number
// n = 1..4 is file RUNE/RUNE<n>.DAT.
struct MeaningTables {
    using Entries = std::array<QString, runeCardCount + 1>;
    Entries runeNames;
    Entries runeUprightMeanings;
    Entries runeReversedMeanings;
    Entries runeCommonMeanings;

    Entries& table(int fileNumber);
    const Entries& table(int fileNumber) const;
};

} // namespace vellorin
