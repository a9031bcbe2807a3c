#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace vellorin {

constexpr int historySlotCount = 11;

// The last eleven results: each slot a history record text (empty: no result), with
// historyNewest the slot of the newest.
struct HistoryRing {
    std::array<QString, historySlotCount> historyRecords;
    std::int16_t historyNewest = 0;
};

} // namespace vellorin
