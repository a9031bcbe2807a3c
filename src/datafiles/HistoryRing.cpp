/*
 * Moves the newest mark forward with wraparound and maps a button's distance back to a slot.
 */
#include "datafiles/HistoryRing.h"

namespace vellorin {

void addToHistory(HistoryRing& ring, const QString& record) {
    ring.historyNewest = static_cast<std::int16_t>((ring.historyNewest + 1) % historySlotCount);
    ring.historyRecords[ring.historyNewest] = record;
}

int historySlot(const HistoryRing& ring, int back) {
    // Adding the slot count keeps the result in 0..10 when newest - back is negative: newest 2
    // with back 5 gives slot 8.
    return ((ring.historyNewest - back) % historySlotCount + historySlotCount) % historySlotCount;
}

} // namespace vellorin
