// The casting loader and the registry's name reader on any DATA/SP1.DAT, and the file
// the casting writer makes of what was loaded.
#include "FuzzSupport.h"
#include "datafiles/CastingConversion.h"
#include "datafiles/CastingFile.h"

using namespace vellorin;
using fuzz::require;

namespace {

constexpr int slot = 1;

// The registry's name reader sees the beginning of the file only, so it may miss a name
// the loader reads, but never reads another one.
void checkRegistryName(bool loaded, const Casting& casting) {
    auto registry = std::make_unique<RegistryNames>();
    if (!readCastingName(slot, 0, *registry))
        return;
    require(loaded, "a file whose name the registry reads also loads");
    const QString& name = registry->registryNames[slot];
    require(name.isEmpty() || name == casting.name, "the registry reads the loaded name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilentMessages& messages = fuzz::silentMessages();
    fuzz::placeDataFile(
        QStringLiteral("DATA/SP1.DAT"),
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Layouts are moved from the table they were saved on to this one.
    const QSize tableSize(1024, 768);
    auto settings = std::make_unique<SettingsRecord>();
    settings->autoAdjustPositions = 1;

    const CastingRead read = loadCasting(slot, *settings, tableSize);
    const bool accepted = read.status == CastingRead::Status::Read;
    checkRegistryName(accepted, read.casting);
    if (!accepted) {
        require(read.casting == Casting{}, "a missing or refused file gives no casting");
        return 0;
    }

    const Casting& loaded = read.casting;
    messages.shown = 0;
    settings->castingNames[slot] = loaded.name;
    require(saveCasting(slot, loaded, *settings, tableSize), "a loaded casting can be saved");
    const CastingRead reread = loadCasting(slot, *settings, tableSize);
    require(reread.status == CastingRead::Status::Read && messages.shown == 0,
            "a saved casting loads without a word");
    CastingDefinition record = recordOf(loaded);
    if (fuzz::textsSurviveWriting(castingFieldTable(), record)) {
        // The file records the table it was written for, on which the layout needs no move.
        Casting expected = loaded;
        expected.savedTableSize = tableSize;
        require(reread.casting == expected, "a saved casting loads back unchanged");
    }
    return 0;
}
