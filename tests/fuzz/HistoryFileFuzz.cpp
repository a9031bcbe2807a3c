// The history loader on any DATA/LOG3.DAT, and the file it writes back.
#include "FuzzSupport.h"
#include "datafiles/HistoryFile.h"

using namespace vellorin;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int fileNumber = 3;
    fuzz::SilentMessages& messages = fuzz::silentMessages();
    fuzz::placeDataFile(
        QStringLiteral("DATA/LOG3.DAT"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    HistoryRing loaded;
    const bool accepted = loadHistoryFile(fileNumber, loaded);
    if (!accepted)
        return 0;

    messages.shown = 0;
    // Slot 3 of a ring whose newest is slot 0 goes to file 3 again.
    require(saveHistory(loaded), "a loaded record can be saved");
    HistoryRing reloaded;
    require(loadHistoryFile(fileNumber, reloaded) && messages.shown == 0,
            "a saved record loads without a word");
    if (fuzz::survivesWriting(loaded.historyRecords[fileNumber]))
        require(reloaded.historyRecords[fileNumber] == loaded.historyRecords[fileNumber],
                "a saved record loads back unchanged");
    return 0;
}
