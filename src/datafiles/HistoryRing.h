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

// The record becomes the newest of the ring, in place of the oldest.
void addToHistory(HistoryRing& ring, const QString& record);

// The slot shown by history button `back` (0 the newest, 1..10 the results before it).
int historySlot(const HistoryRing& ring, int back);

} // namespace vellorin
