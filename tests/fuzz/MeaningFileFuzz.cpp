// The card meaning loader on any RUNE/RUNE2.DAT, and the file it writes back.
#include "FuzzSupport.h"
#include "datafiles/MeaningFile.h"

#include <algorithm>

using namespace vellorin;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int fileNumber = 2;
    fuzz::SilentMessages& messages = fuzz::silentMessages();
    fuzz::placeDataFile(
        QStringLiteral("RUNE/RUNE2.DAT"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    MeaningTables loaded;
    // The load result is ignored; whatever the tables hold afterwards, even nothing, must save and
    // reload.
    loadMeanings(fileNumber, loaded);
    messages.shown = 0;
    require(saveMeanings(fileNumber, loaded), "loaded meanings can be saved");
    MeaningTables reloaded;
    loadMeanings(fileNumber, reloaded);
    // Only the reload is held to silence, since messages.shown was reset after the first load.
    require(messages.shown == 0, "saved meanings load without a word");

    const MeaningTables::Entries& before = loaded.table(fileNumber);
    // Equality is required only if every entry survives writing; a single entry with a replacement
    // character skips the check.
    if (std::all_of(before.begin(), before.end(), fuzz::survivesWriting))
        require(reloaded.table(fileNumber) == before, "saved meanings load back unchanged");
    return 0;
}
